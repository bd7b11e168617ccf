// Level tables, reward strings, remote flags and the asynchronous save storage.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/Random.h"
#include "engine/io/PathQueue.h"
#include "engine/io/Preferences.h"
#include "engine/io/SaveGuard.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/core/ABTestManager.h"
#include "game/core/DataManager.h"
#include "game/core/LevelUtils.h"
#include "game/core/LocalStorage.h"
#include "game/core/RemoteValue.h"
#include "game/core/RewardUtils.h"
#include "tests/support/Unreadable.h"

namespace {

using engine::LogLevel;

// Checks the game's level, reward, flag and storage helpers by their results, their log lines and
// the files they leave. The Core fixture registers the game types before each test and owns a
// harness whose log, data folder and frame loop the tests read and drive. Storage tests add a
// LocalStorage to the shared DataManager, start an operation and, where a file is really read or
// written, step frames until the callback has run. Refusals found early, such as an unknown
// storage or a missing file, are answered inside the call instead.
class Core : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  engine::testing::Harness h;
};

TEST_F(Core, LevelsFromTheShippedTable) {
  // Expected values are built from the table itself, so new thresholds do not break the test as
  // long as the first is 0 and there are at least three.
  const auto* t = LevelUtils::GetLevelExp("User");
  ASSERT_NE(t, nullptr);
  ASSERT_GE(t->size(), 3u);
  EXPECT_EQ((*t)[0], 0);
  int second = (*t)[1], third = (*t)[2];
  struct Case {
    // A level is the number of thresholds at or below the experience: second - 1 still gives 1,
    // second itself gives 2, and INT_MAX stops at the table size.
    int exp, level;
  } cases[] = {{0, 1}, {second - 1, 1}, {second, 2}, {third, 3}, {INT_MAX, static_cast<int>(t->size())}};
  for (const auto& c : cases) EXPECT_EQ(LevelUtils::GetLevel("User", c.exp), c.level) << c.exp;
  EXPECT_EQ(LevelUtils::GetRangeExp("User", 1), std::make_pair(0, second));
  EXPECT_EQ(LevelUtils::GetRangeExp("User", 2), std::make_pair(second, third));
  int n = static_cast<int>(t->size());
  // The top level has no next threshold, so its range is the last two entries, and a level past
  // the top, such as n + 4, gets the same pair.
  auto top = std::make_pair((*t)[static_cast<size_t>(n - 2)], (*t)[static_cast<size_t>(n - 1)]);
  EXPECT_EQ(LevelUtils::GetRangeExp("User", n), top);
  EXPECT_EQ(LevelUtils::GetRangeExp("User", n + 4), top);
  EXPECT_EQ(LevelUtils::GetRangeExp("User", 0), std::make_pair(0, 0));  // (0, first threshold)
  // Levels are compared, not amounts: the first call goes from level 1 to 3, while the second
  // starts and ends inside level 2.
  EXPECT_TRUE(LevelUtils::IsLevelUp(second - 10, third + 1));
  EXPECT_FALSE(LevelUtils::IsLevelUp(second, third - 1));
  EXPECT_TRUE(h.log().Texts(LogLevel::Error).empty());  // the shipped table passes its checks
}

TEST_F(Core, MissingLevelTableIsRetriedAndGivesZero) {
  EXPECT_EQ(LevelUtils::GetLevel("Pet", 500), 0);
  EXPECT_FALSE(LevelUtils::GetRangeExp("Pet", 1));
  // Two calls give two messages, which shows that a failed lookup is not remembered and the table
  // is looked for again.
  EXPECT_EQ(h.log().Texts(LogLevel::Info),
            (std::vector<std::string>{"ArrayIntSO: Pet doesn't exists!", "ArrayIntSO: Pet doesn't exists!"}));
}

TEST(RewardUtils, ItemIdsAndSplitting) {
  // The prefix is matched with its case, so "Pet7" falls back to skin but keeps its 7. Missing
  // digits, or a number too large for int, give decor with -1. Id 0 is a valid id, which is why
  // failure is -1.
  struct Case {
    const char* reward;
    TypeItemDecor type;
    int id;
  } cases[] = {{"pet7", TypeItemDecor::pet, 7},
               {"Pet7", TypeItemDecor::skin, 7},
               {"pet", TypeItemDecor::decor, -1},
               {"table99999999999", TypeItemDecor::decor, -1},
               {"bg0", TypeItemDecor::bg, 0}};
  for (const auto& c : cases) {
    auto [type, id] = RewardUtils::GetItemInfoFromReward(c.reward);
    EXPECT_EQ(type, c.type) << c.reward;
    EXPECT_EQ(id, c.id) << c.reward;
  }
  // Only the digits at the end are split off; the 1 inside "a1b23" stays with the text.
  EXPECT_EQ(RewardUtils::SplitTextAndNumbers("a1b23"), std::make_pair(std::string("a1b"), std::string("23")));
  EXPECT_EQ(RewardUtils::SplitTextAndNumbers("abc"), std::make_pair(std::string("abc"), std::string()));
  EXPECT_EQ(RewardUtils::ConvertRewardId(TypeItemDecor::table, 3), "table3");
}

TEST(RewardUtils, CoinStrings) {
  engine::testing::Harness h;
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    // The parts are minimum, maximum and step. Multiples of 50 from 100 to 500 make (500 - 100) /
    // 50 + 1 = 9 values, and 400 draws make missing one of them practically impossible.
    int v = RewardUtils::ParseAndRandomizeCoin("100.500.50");
    EXPECT_EQ(v % 50, 0);
    EXPECT_GE(v, 100);
    EXPECT_LE(v, 500);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 9u);
  // Results are multiples of the step, not the minimum plus steps: between 130 and 170 the only
  // multiple of 50 is 150, so this draw is fixed.
  EXPECT_EQ(RewardUtils::ParseAndRandomizeCoin("130.170.50"), 150);
  // In order: no multiple inside the range, minimum above maximum, zero step, too few parts, empty
  // text, parts that are not numbers, and too many parts.
  for (const char* bad : {"120.140.50", "10.5.1", "1.2.0", "1.2", "", "a.b.c", "1.2.3.4"})
    EXPECT_EQ(RewardUtils::ParseAndRandomizeCoin(bad), -1) << bad;
  EXPECT_EQ(RewardUtils::ParseAndRandomizeCoin(" 5 . 5 . 5 "), 5);
  EXPECT_EQ(RewardUtils::ParseReward("heart"), "heart");
  EXPECT_EQ(RewardUtils::ParseReward("skin12"), "skin12");
  // Only coin rewards are rewritten. Without a range the result is the text "-1", so a caller has
  // to expect the failure value in string form.
  EXPECT_EQ(RewardUtils::ParseReward("coin"), "-1");
  EXPECT_EQ(RewardUtils::ParseReward("coin.130.170.50"), "150");
}

TEST(RewardUtils, WeightedDraw) {
  engine::testing::Harness h;
  std::vector<RateRewardItem> list{{1.0f, {"a"}}, {3.0f, {"b"}}};
  int a = 0;
  // The comparison adds 1 for each "a". Its weight is 1 of 4 in total, so the share should be near
  // 0.25; over 4000 draws the 0.03 margin is more than four standard deviations.
  for (int i = 0; i < 4000; ++i) a += RewardUtils::GetRandomRewardItem(list)->Rewards[0] == "a";
  EXPECT_NEAR(a / 4000.0, 0.25, 0.03);
  // With no positive weight there is nothing to draw, so callers must check for null before using
  // the item.
  EXPECT_EQ(RewardUtils::GetRandomRewardItem({{0.0f, {"x"}}, {0.0f, {"y"}}}), nullptr);
  EXPECT_EQ(RewardUtils::GetRandomRewardItem({}), nullptr);
}

TEST_F(Core, RemoteFlagsDefaultsAndStoredForms) {
  // Nothing is stored yet, so these reads show the default that belongs to each flag; they are not
  // all the same.
  EXPECT_TRUE(ABTestManager::GO_MAKE_JELLY_FIRST());
  EXPECT_TRUE(ABTestManager::AUDIO_ADS_INGAME());
  EXPECT_FALSE(RemoteValue::REMOTE_NOEL());
  EXPECT_TRUE(RemoteValue::ENABLE_BLIND_BOX());
  EXPECT_TRUE(RemoteValue::ACTIVE_VALENTINE_EVENT());
  EXPECT_EQ(RemoteValue::SHOW_INTER_QUIT_DECOR_MODE(), 1);
  EXPECT_FALSE(RemoteValue::IsFetchValue());
  ABTestManager::SetGO_MAKE_JELLY_FIRST(false);
  // The flag is stored as an integer under its own name. The fallback of -1 tells a stored false
  // from a missing key.
  EXPECT_EQ(engine::Preferences::GetInt("GO_MAKE_JELLY_FIRST", -1), 0);
  EXPECT_FALSE(ABTestManager::GO_MAKE_JELLY_FIRST());
  // A stored 2 reads as false, so the flag is not simply "anything but zero".
  engine::Preferences::SetInt("ENABLE_BLIND_BOX", 2);
  EXPECT_FALSE(RemoteValue::ENABLE_BLIND_BOX());
  RemoteValue::SetIsFetchValue(true);
  h.Restart();
  EXPECT_FALSE(RemoteValue::IsFetchValue());           // memory only
  EXPECT_FALSE(ABTestManager::GO_MAKE_JELLY_FIRST());  // stored
}

// Sample record for the storage tests; its default values are also what a caller would save when
// nothing could be loaded.
struct Egg {
  int hearts = 0;
  std::string name;
};
// With this macro a key missing from the JSON keeps the member's default instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Egg, hearts, name)

TEST_F(Core, SaveStorageCallbacksAndFiles) {
  DataManager& dm = DataManager::Instance();
  bool called = false;
  dm.Save("SaveLocal", "x", Egg{}, [&](bool ok) {
    called = true;
    EXPECT_FALSE(ok);
  });
  EXPECT_TRUE(called);  // unknown storage: inside the call
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Type is not added to data storage"));

  dm.AddStorage(std::make_shared<LocalStorage>("SaveLocal"));
  // Starts with a value, so finding it empty afterwards proves that the callback delivered an
  // empty result.
  std::optional<Egg> loaded{Egg{1, "sentinel"}};
  called = false;
  dm.Load<Egg>("SaveLocal", "UserEasterEvent", [&](std::optional<Egg> e) {
    called = true;
    loaded = e;
  });
  EXPECT_TRUE(called);  // missing file: inside the call
  EXPECT_FALSE(loaded);

  Egg egg{3, "gold"};
  bool saved = false;
  dm.Save("SaveLocal", "UserEasterEvent", egg, [&](bool ok) { saved = ok; });
  egg.hearts = 99;  // captured at the call
  // The sleep gives the file work time to finish and the frame lets its answer be delivered. The
  // limit of 200 rounds makes a lost callback fail the test instead of hanging it.
  for (int i = 0; i < 200 && !saved; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    h.Frame();
  }
  ASSERT_TRUE(saved);
  EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "SaveLocal" / "UserEasterEvent.json"));
  called = false;
  dm.Load<Egg>("SaveLocal", "UserEasterEvent", [&](std::optional<Egg> e) {
    called = true;
    loaded = e;
  });
  for (int i = 0; i < 200 && !called; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    h.Frame();
  }
  // The earlier load of the missing file left this empty, so a value here also proves that the
  // second callback ran.
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->hearts, 3);
  EXPECT_EQ(loaded->name, "gold");

  bool deleted = false;
  // Deleting a key that has no file counts as success and is answered inside the call.
  dm.Delete("SaveLocal", "never", [&](bool ok) { deleted = ok; });
  EXPECT_TRUE(deleted);
}

TEST_F(Core, MalformedSavedRecordIsMovedAsideAndLoadsAsDefault) {
  DataManager& dm = DataManager::Instance();
  dm.AddStorage(std::make_shared<LocalStorage>("SaveLocal"));
  // The storage has not written anything yet, so the folder is made by hand. The braces below
  // close the stream, which puts the text on disk before Load reads it.
  std::filesystem::create_directories(h.dataDir() / "SaveLocal");
  { std::ofstream(h.dataDir() / "SaveLocal" / "Login.json") << "{not json"; }
  bool called = false;
  std::optional<Egg> got{Egg{}};
  dm.Load<Egg>("SaveLocal", "Login", [&](std::optional<Egg> e) {
    called = true;
    got = e;
  });
  for (int i = 0; i < 200 && !called; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    h.Frame();
  }
  EXPECT_TRUE(called);
  EXPECT_FALSE(got);
  // The bad text is kept under a new name, which leaves the original name free for the next save.
  EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "SaveLocal" / "Login.json.corrupt"));
  EXPECT_FALSE(std::filesystem::exists(h.dataDir() / "SaveLocal" / "Login.json"));
}

// Steps frames until done() holds (worker threads answer between them).
template <class P>
bool FramesUntil(engine::testing::Harness& h, P done) {
  // The condition is tested before each step, so one that already holds costs no frame. It is
  // tested once more at the end, so a result from the last frame still counts.
  for (int i = 0; i < 400 && !done(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    h.Frame();
  }
  return done();
}

// Delete and load wait for the saves before them: a delete right after a pending save of a new
// key leaves no file, and a load right after a save reads what was saved.
TEST_F(Core, SaveStorageDeleteAndLoadComeAfterPendingSaves) {
  DataManager& dm = DataManager::Instance();
  dm.AddStorage(std::make_shared<LocalStorage>("SaveLocal"));
  // A large text makes the write slow enough that the following delete or load is likely to arrive
  // while it is pending.
  const std::string big(300000, 'h');
  bool deleted = false;
  dm.Save("SaveLocal", "Fresh", Egg{1, big});
  dm.Delete("SaveLocal", "Fresh", [&](bool ok) { deleted = ok; });
  EXPECT_TRUE(deleted);
  // Without this wait the check below could pass merely because the save had not written its file
  // yet.
  engine::PathQueue::WaitIdle();
  h.Frame();
  EXPECT_FALSE(std::filesystem::exists(h.dataDir() / "SaveLocal" / "Fresh.json"));

  std::optional<Egg> loaded;
  bool called = false;
  dm.Save("SaveLocal", "Next", Egg{7, big});
  dm.Load<Egg>("SaveLocal", "Next", [&](std::optional<Egg> e) {
    called = true;
    loaded = e;
  });
  ASSERT_TRUE(FramesUntil(h, [&] { return called; }));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->hearts, 7);
}

// Failures are logged: a write that fails names its file, a record that is not valid UTF-8 is
// refused with an error instead of an exception out of Save.
TEST_F(Core, SaveStorageFailuresAreLoggedWithTheirFile) {
  DataManager& dm = DataManager::Instance();
  dm.AddStorage(std::make_shared<LocalStorage>("SaveLocal"));
  const auto blocked = h.dataDir() / "SaveLocal" / "Blocked.json";
  std::filesystem::create_directories(blocked);  // a folder where the file goes: the write fails
  bool called = false;
  // The callback ignores its argument, so the flag shows whether it ran at all. After a failed
  // write it does not: the log is the only sign the test finds.
  dm.Save("SaveLocal", "Blocked", Egg{2, "x"}, [&](bool) { called = true; });
  ASSERT_TRUE(
      FramesUntil(h, [&] { return h.log().ContainsSubstring(LogLevel::Error, "Save storage operation failed"); }));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Save storage operation failed: cannot write " + blocked.string()));
  EXPECT_FALSE(called);

  // The byte E9 followed by the end of the text is not valid UTF-8, so the record cannot be turned
  // into JSON. This failure is known before any write, and the callback gets false inside the
  // call.
  bool ok = true;
  EXPECT_NO_THROW(dm.Save("SaveLocal", "Bad", Egg{1, "caf\xe9"}, [&](bool r) { ok = r; }));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(h.log().ContainsSubstring(LogLevel::Error, "Could not save 'Bad' in 'SaveLocal': "));
  engine::PathQueue::WaitIdle();
  EXPECT_FALSE(std::filesystem::exists(h.dataDir() / "SaveLocal" / "Bad.json"));
}

// A saved record that exists but cannot be read is never replaced: the run stops and the file
// stays as it is, though the caller goes on to save its default.
TEST(SaveStorage, UnreadableRecordStopsTheRunAndIsKept) {
  // The process id keeps test runs at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("quimbel-storage-" + std::to_string(::getpid()));
  const auto file = dir / "SaveLocal" / "UserEasterEvent.json";
  std::filesystem::create_directories(file.parent_path());
  { std::ofstream(file) << R"({"hearts": 40, "name": "kept"})"; }
  testsupport::MakeUnreadable(file);
  // File permissions do not hold back a privileged user, so the steps run without privileges.
  // Failures come back as bits: 1 for a load callback that ran, 2 for a missing or wrong stop, 4
  // for a runtime that is not quitting. A result of 5 would mean the first and the last.
  int failed = testsupport::RunUnprivileged([&] {
    game::RegisterGameTypes();
    // The folder must outlive this harness, because the file is read again after the run.
    engine::testing::Harness h({.dataDir = dir, .keepDataDir = true});
    DataManager& dm = DataManager::Instance();
    dm.AddStorage(std::make_shared<LocalStorage>("SaveLocal"));
    bool called = false;
    dm.Load<Egg>("SaveLocal", "UserEasterEvent", [&](std::optional<Egg>) { called = true; });
    FramesUntil(h, [&] { return engine::SaveGuard::Stopped().has_value(); });
    int bad = called;
    auto stopped = engine::SaveGuard::Stopped();
    bad |= (!stopped || stopped->path != file) << 1;
    dm.Save("SaveLocal", "UserEasterEvent", Egg{});  // the default, as a caller would save it
    engine::PathQueue::WaitIdle();
    h.Frame();
    bad |= !h.runtime().quitting() << 2;
    return bad;
  });
  EXPECT_EQ(failed, 0);
  // Reading is allowed again only now, so that the content can be compared with what was written
  // at the start.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"hearts": 40, "name": "kept"})");
  std::filesystem::remove_all(dir);
}

}  // namespace
