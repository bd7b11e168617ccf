// The player profile, levels and the JSON file service against a real data folder.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "engine/io/DataFolder.h"
#include "engine/io/SaveGuard.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/core/DecorRoomUtils.h"
#include "game/core/JsonDataService.h"
#include "game/core/LevelUtils.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "tests/support/Unreadable.h"

namespace {

using engine::LogLevel;

// Returns the whole file as text. A file that cannot be opened gives an empty string, so a test
// that cares about existence checks it separately.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Both handlers write into one list with a tag, so a test sees which topic fired, with what value
// and how often. The payload must be an int, or the cast throws.
struct Spy {
  std::vector<std::pair<std::string, int>> got;
  void Coin(const std::any& a) { got.emplace_back("coin", std::any_cast<int>(a)); }
  void Level(const std::any& a) { got.emplace_back("level", std::any_cast<int>(a)); }
};

class Profile : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  // The same file that UserData loads and saves, inside the Harness's own folder.
  std::filesystem::path File() { return h.dataDir() / "user-data.json"; }
  engine::testing::Harness h;
};

TEST_F(Profile, FirstRunSavesExactlyTheDefaultProfileAndRestartKeepsChanges) {
  UserData::Instance().LoadData();
  ASSERT_TRUE(std::filesystem::exists(File()));
  // Compared as parsed JSON, so key order and spacing in the saved file do not matter.
  auto saved = nlohmann::json::parse(ReadFile(File()));
  auto expected =
      nlohmann::json::parse(ReadFile(std::filesystem::path(QUIMBEL_SOURCE_DIR) / "assets/user-data-default.json"));
  EXPECT_EQ(saved, expected);
  EXPECT_TRUE(h.log().Contains(LogLevel::Info, "Load data failed! File is not exists!"));

  // None of these changes is followed by a save call here; finding them after the restart proves
  // that they reach the disk by themselves.
  UserData::Instance().AddCoin(25);
  UserData::Instance().ChangeUserName("Mai");
  UserData::Instance().AddItem("skin12");
  h.Restart();
  // Types are registered again for the new run before the profile is loaded.
  game::RegisterGameTypes();
  UserData::Instance().LoadData();
  // The starting amount is read from the shipped default, so changing that asset does not break
  // the test.
  EXPECT_EQ(UserData::Instance().GetCoin(), expected["Coin"].get<int>() + 25);
  EXPECT_EQ(UserData::Instance().GetUserName(), "Mai");
  EXPECT_TRUE(UserData::Instance().IsOwnedItem("skin12"));
}

TEST_F(Profile, MalformedProfileIsMovedAsideAndTheDefaultLoaded) {
  { std::ofstream(File()) << "{\"Coin\": 12, broken"; }
  // The block above has closed its stream, so the text is on disk before the load starts.
  UserData::Instance().LoadData();
  EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "user-data.json.corrupt"));
  // The damaged text is kept byte for byte, so nothing of the player's file is lost.
  EXPECT_EQ(ReadFile(h.dataDir() / "user-data.json.corrupt"), "{\"Coin\": 12, broken");
  EXPECT_GE(h.log().Count(LogLevel::Error), 1u);
  // A damaged file must not be taken for a first run, although both end with the default profile.
  EXPECT_FALSE(h.log().Contains(LogLevel::Info, "Load data failed! File is not exists!"));
  EXPECT_EQ(UserData::Instance().GetCoin(), 500);
}

// Covers numbers written as floating point and as 64-bit integers: 5000000000 is above 2147483647
// and ends at INT_MAX, and its negative ends at INT_MIN. The last row shows that values in range
// pass unchanged and silently.
TEST_F(Profile, CountsBeyond32BitsSaturateWithAWarning) {
  struct Case {
    const char* saved;
    int coin, exp;
  };
  const Case cases[] = {
      {R"({"Coin": 1e30, "Exp": -1e30})", INT_MAX, INT_MIN},
      {R"({"Coin": 5000000000, "Exp": -5000000000})", INT_MAX, INT_MIN},
      {R"({"Coin": 123456, "Exp": 40})", 123456, 40},
  };
  for (const auto& c : cases) {
    h.log().Clear();
    { std::ofstream(File()) << c.saved; }
    UserData::Instance().LoadData();
    EXPECT_EQ(UserData::Instance().GetCoin(), c.coin) << c.saved;
    EXPECT_EQ(UserData::Instance().GetExp(), c.exp) << c.saved;
    // Both fields of an out-of-range row are clamped, one warning each, and INT_MAX coins mark
    // those rows.
    EXPECT_EQ(h.log().Count(LogLevel::Warning), c.coin == INT_MAX ? 2u : 0u) << c.saved;
    // Too large a number is still valid JSON, so the file is not moved aside as damaged.
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".corrupt")) << c.saved;
  }
}

// The reported loss: a 123,456-coin profile without read permission became the 500-coin
// default. Now the run stops, naming the file, and the profile stays as it is.
TEST(ProfileUnreadable, StopsTheRunAndKeepsTheProfile) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("quimbel-profile-" + std::to_string(::getpid()));
  const auto file = dir / "user-data.json";
  std::filesystem::create_directories(dir);
  const std::string saved = R"({"Coin":123456,"UserName":"Mai"})";
  { std::ofstream(file) << saved; }
  testsupport::MakeUnreadable(file);
  // Permission bits do not hold back a superuser, so the body has to run without those rights. It
  // reports through a bit mask: 1 for the stop record, 2 for the log, 4 for quitting, so a result
  // of 6 means the last two failed.
  int failed = testsupport::RunUnprivileged([&] {
    game::RegisterGameTypes();
    // The folder is kept when the Harness ends, because the file is compared afterwards.
    engine::testing::Harness h({.dataDir = dir, .keepDataDir = true});
    UserData::Instance().LoadData();
    UserData::Instance().AddCoin(5);  // saves at once
    auto stopped = engine::SaveGuard::Stopped();
    // stopped is tested first, so the fields are read only when there is a record.
    int bad = !stopped || stopped->path != file || stopped->reason != "Permission denied";
    // The negation binds before the shift, which turns a missing message into bit 2.
    bad |= !h.log().ContainsSubstring(LogLevel::Error, "Did not write '" + file.string() + "'") << 1;
    // The request to quit is looked for after one frame has run.
    h.Frame();
    bad |= !h.runtime().quitting() << 2;
    return bad;
  });
  EXPECT_EQ(failed, 0);
  // Reading is allowed again only now, for the comparison; the content must be the text written at
  // the start, without the 5 coins.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_EQ(ReadFile(file), saved);
  std::filesystem::remove_all(dir);
}

TEST_F(Profile, CoinsTopicsAndSaturation) {
  UserData& u = UserData::Instance();
  u.LoadData();
  Spy spy;
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnCollectCoin, Qo::ObserverCallback(&spy, &Spy::Coin));
  int changed = -1;
  u.onChangeCoin = [&](int v) { changed = v; };
  // Setting the balance does not publish the collect topic, so the spy stays empty here.
  u.SetCoin(10);
  u.AddCoin(0);
  // Only AddCoin publishes, even for 0, and it sends the amount added and not the balance, which
  // is 10.
  EXPECT_EQ(spy.got, (std::vector<std::pair<std::string, int>>{{"coin", 0}}));
  // Taking exactly the whole balance is allowed and leaves 0.
  EXPECT_TRUE(u.TakeCoin(10));
  EXPECT_EQ(u.GetCoin(), 0);
  std::string before = ReadFile(File());
  // One coin more than there is: the call is refused, and neither the file nor the last reported
  // balance changes.
  EXPECT_FALSE(u.TakeCoin(1));
  EXPECT_EQ(ReadFile(File()), before);
  EXPECT_EQ(changed, 0);
  u.SetCoin(INT_MAX - 5);
  // Only 5 more coins fit below INT_MAX, so the other 95 are dropped.
  u.AddCoin(100);
  EXPECT_EQ(u.GetCoin(), INT_MAX);  // saturates, never wraps
}

TEST_F(Profile, ExperiencePublishesTheFinalLevelOnce) {
  UserData& u = UserData::Instance();
  u.LoadData();
  u.SetExp(0);
  Spy spy;
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnLvUp, Qo::ObserverCallback(&spy, &Spy::Level));
  u.AddExp(50);  // thresholds 0, 100, 250, ...: still level 1
  EXPECT_TRUE(spy.got.empty());
  // 50 + 200 = 250 meets the third threshold exactly, and meeting it is enough. Level 2 is passed
  // on the way but not published by itself.
  u.AddExp(200);  // 250: level 3, two thresholds crossed
  EXPECT_EQ(spy.got, (std::vector<std::pair<std::string, int>>{{"level", 3}}));
  u.SetExp(5000);
  // Setting the experience directly changes the level without publishing it.
  EXPECT_EQ(spy.got.size(), 1u);
  EXPECT_EQ(LevelUtils::GetUserLevel(), LevelUtils::GetLevel("User", 5000));
}

TEST_F(Profile, FurniturePlacements) {
  UserData& u = UserData::Instance();
  u.LoadData();
  u.UseFurniture("r1", "sofa2", 3);
  u.UseFurniture("r1", "lamp", 1);
  u.UseFurniture("r2", "sofa2", 0);
  u.UseFurniture("r1", "sofa2", 5);  // replaced in place
  // Records read [room][item][index]. sofa2 keeps its first place although it was set again after
  // lamp, and the r2 record is not listed.
  EXPECT_EQ(u.GetFurnitureInRoom("r1"), (std::vector<std::string>{"[r1][sofa2][5]", "[r1][lamp][1]"}));
  EXPECT_EQ(u.GetUsedFurniture("r1", "sofa2"), 5);
  u.UseFurniture("r1", "sofa2", -1);
  // -1 removes the placement and is also the answer for an item that is not placed, so it can
  // never be a real index.
  EXPECT_EQ(u.GetUsedFurniture("r1", "sofa2"), -1);
  // Removing something that was never placed only writes a log line.
  u.UseFurniture("r9", "bed", -1);
  EXPECT_TRUE(h.log().Contains(LogLevel::Info, "Index is empty"));
  EXPECT_EQ(DecorRoomUtils::SplitRoomData("[a][b][7]"), std::make_tuple(std::string("a"), std::string("b"), 7));
  // Text that is not in the record form gives empty names and 0 together with a warning, so the 0
  // alone does not mean index 0.
  EXPECT_EQ(DecorRoomUtils::SplitRoomData("plain"), std::make_tuple(std::string(), std::string(), 0));
  EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "SplitFromUserData failed."));
}

struct Entry {
  int id = 0;
  std::string name;
};
// Has to stand in the same namespace as Entry for the JSON library to find it. Keys missing from
// the text keep the defaults of the struct.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Entry, id, name)

TEST_F(Profile, JsonFileServiceWritesCompactRecordsAndReadsLists) {
  JsonDataService service;
  // The folders sub and dir do not exist yet and are made on the way.
  EXPECT_TRUE(service.SaveData("sub/dir/entry.json", Entry{3, "x"}));
  EXPECT_EQ(ReadFile(h.dataDir() / "sub/dir/entry.json"), R"({"id":3,"name":"x"})");
  EXPECT_EQ(service.LoadData<Entry>("sub/dir/entry.json")->name, "x");
  // The result is empty when no list could be read, which differs from a list without elements, as
  // the last check shows.
  EXPECT_FALSE(service.LoadListData<Entry>("absent.json"));
  EXPECT_TRUE(h.log().Contains(
      LogLevel::Info, "Load data from " + (h.dataDir() / "absent.json").string() + " failed! File is not exists!"));
  { std::ofstream(h.dataDir() / "list.json") << R"({"Items": 5})"; }
  // The list is expected under "Items" and must be an array; a single number is refused with a log
  // line.
  EXPECT_FALSE(service.LoadListData<Entry>("list.json"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Info, "Data of type Entry is not array"));
  { std::ofstream(h.dataDir() / "list.json") << R"({"Items": []})"; }
  EXPECT_TRUE(service.LoadListData<Entry>("list.json")->empty());
}

}  // namespace
