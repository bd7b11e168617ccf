// The day's mission set on the shipped missions, schedule and special dates: the choice by day
// number (special, fixed, random with its reward), "mission_fail" for a stale set, the saved
// file's shape, and the draw capped at the catalogue.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/sdk/CallLog.h"
#include "engine/testing/Harness.h"
#include "engine/text/DateTime.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/FirebaseAnalyticHandle.h"
#include "game/core/JsonDataService.h"
#include "game/core/UserData.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/ItemDecorManager.h"
#include "game/progression/MissionData.h"

namespace {

using std::chrono::hours;

// Builds the mission manager on the shipped assets without loading a scene, then checks which set
// it picks for a given clock, save file and stored first day. Begin wires the objects, and
// LoadData makes the choice at once where a test doesn't want to wait for the manager's own start.
// Restart stands for a new run of the game: the clock, the preferences and the saved files carry
// over, while the objects are built anew. Results are read from the current set, the log and the
// recorded analytics calls.
class DailyMissionTest : public ::testing::Test {
 protected:
  void SetUp() override { Begin(); }

  void Begin() {
    game::RegisterGameTypes();
    UserData::Instance().LoadData();
    MissionData::LoadData();
    // Analytics is started as available so that the manager's events reach the call log that Fails
    // reads.
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<FirebaseAnalyticHandle>();
    analytics->InitSdkFirebase(engine::sdk::DependencyStatus::Available);
    auto* decorObject = engine::GameObject::Create("ItemDecorManager");
    // The object is inactive while its catalogues are assigned, so nothing runs on it with empty
    // fields. The manager below is set up the same way.
    decorObject->SetActive(false);
    auto* decor = decorObject->AddComponent<ItemDecorManager>();
    decor->dataSkin = engine::Resources::Load<DataItemDecor>("SO/ItemDecor/Skin");
    decor->dataPet = engine::Resources::Load<DataItemDecor>("SO/ItemDecor/Pet");
    decor->dataBG = engine::Resources::Load<DataItemDecor>("SO/ItemDecor/BG");
    decor->dataTable = engine::Resources::Load<DataItemDecor>("SO/ItemDecor/Table");
    decor->dataDecor = engine::Resources::Load<DataItemDecor>("SO/ItemDecor/Decor");
    decorObject->SetActive(true);
    auto* go = engine::GameObject::Create("DailyMissionManager");
    go->SetActive(false);
    manager = go->AddComponent<DailyMissionManager>();
    manager->_fixedDailyMissionSo =
        engine::Resources::Load<FixedDailyMissionSO>("SO/FixedDailyMission/FixedDailyMission");
    manager->_specialDailyMissionSo =
        engine::Resources::Load<SpecialDailyMissionSO>("SO/SpecialDailyMission/SpecialDailyMission");
    // Coins repeats these three amounts by the level's number, so a change here has to be made
    // there too.
    manager->_coinByMissionLevelType.Add(MissionLevelType::Normal, 50);
    manager->_coinByMissionLevelType.Add(MissionLevelType::Medium, 80);
    manager->_coinByMissionLevelType.Add(MissionLevelType::Hard, 120);
    go->SetActive(true);
  }
  // Begin replaces the manager, so a pointer or set taken from the old one must not be used after
  // this call.
  void Restart() {
    harness.Restart();
    Begin();
  }

  // Needs a loaded set, as Current is read without a check.
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const AssignedMission& m : manager->Current()->Missions) ids.push_back(m.MissionID);
    return ids;
  }
  // The coin reward expected for a drawn set: one mission of each level, for example, makes 50 +
  // 80 + 120 = 250.
  int Coins(const std::vector<int>& ids) const {
    int coins = 0;
    for (int id : ids) coins += std::vector<int>{50, 80, 120}[static_cast<int>(MissionData::GetMission(id)->Level)];
    return coins;
  }
  // The parameters of every "mission_fail", in order.
  static std::vector<std::pair<std::string, std::string>> Fails() {
    // The list is flat: an event with two parameters adds two pairs, so two failed missions give
    // four entries.
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& c : engine::sdk::CallLog::Of("analytics"))
      if (c.call == "LogEvent" && c.args["name"] == "mission_fail")
        for (const auto& p : c.args["parameters"])
          out.push_back({p["name"].get<std::string>(), p["value"].get<std::string>()});
    return out;
  }

  engine::testing::Harness harness;
  DailyMissionManager* manager = nullptr;
};

// After 30 frames there is still no set, and one more second brings it. The two dates are stored
// in different forms: the first day as month/day/year with a time, the set's own date as
// year-month-day.
TEST_F(DailyMissionTest, TheFirstRunWritesTheFirstDayAndTakesTheScheduleOneSecondAfterStart) {
  harness.Frames(30);
  EXPECT_FALSE(manager->Current().has_value());
  harness.Seconds(1.0f);
  ASSERT_TRUE(manager->Current().has_value());
  EXPECT_EQ(engine::Preferences::GetString(DailyMissionManager::FIRST_DATE_DAILY_MISSION), "01/15/2026 00:00:00");
  EXPECT_EQ(manager->IndexDay(), 0);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 6}));
  EXPECT_EQ(manager->Current()->Reward, "200");
  EXPECT_EQ(manager->Current()->AssignedDate, "2026-01-15");
  EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Info, "**********(Inx 0): [M 1-3-6] [Inx 0] [Rwd 200]"));
  // A new set lives in memory only until something completes.
  EXPECT_FALSE(std::filesystem::exists(JsonDataService::FullPath(DailyMissionManager::GetSavePath())));
}

// The rows build on each other: items owned in one stay owned in the next. Day 4 gives skin9, then
// skin10 once skin9 is owned, and day 6 moves on to pet4 because both skins are taken. The last
// row's index, 4, is even, so it pays an item as well.
TEST_F(DailyMissionTest, TheDayNumberPicksTheFixedSetThenRandomSetsPaidInCoinsOrEveryOtherDayADecorItem) {
  // This first load stores 15 January as the first day, from which the rows below are counted.
  manager->LoadData();  // day 0 on 15 January
  const struct {
    int days;  // after the first day (negative: the clock set back)
    int index;
    const char* reward;                    // null: the coins of the drawn missions
    const char* owned;                     // owned before the day, if any
  } cases[] = {{2, 2, "skin9", nullptr},   // the schedule's last day, its authored reward
               {3, 3, nullptr, nullptr},   // past the schedule: coins
               {4, 4, "skin9", nullptr},   // a multiple of two: the first unowned daily-mission item
               {4, 4, "skin10", "skin9"},  // skipping the owned one
               {6, 6, "pet4", "skin10"},   // categories in order: skin, pet, bg, table, decor
               {-3, 4, "bg4", "pet4"}};    // before the first day: past the schedule (3 + 1)
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    // The base is 10:00 UTC on 15 January 2026, so a row with 2 days plays on the 17th. The clock
    // is set before the restart so that the new run begins on that day.
    engine::Clock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1768471200)) +
                            hours(24 * c.days));
    Restart();
    // The reward is chosen inside LoadData, so the item has to be owned before it.
    if (c.owned) UserData::Instance().AddItem(c.owned);
    manager->LoadData();
    EXPECT_EQ(manager->IndexDay(), c.index);
    const std::vector<int> ids = Ids();
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u);
    EXPECT_EQ(manager->Current()->Reward, c.reward ? c.reward : std::to_string(Coins(ids)));
  }
  // Every daily-mission item owned: coins even on an item day.
  for (const char* id : {"bg4", "table3", "decor3"}) UserData::Instance().AddItem(id);
  // The clock still stands on the last row's day, an item day, so only the lack of unowned items
  // can turn the reward into coins.
  manager->LoadData();
  EXPECT_EQ(manager->Current()->Reward, std::to_string(Coins(Ids())));
}

// A special set replaces both the missions and the reward, which may be an item or coins. The 2025
// row falls back to the schedule's first day and has an empty tag.
TEST_F(DailyMissionTest, ASpecialDateWinsOverTheScheduleAndShowsItsTag) {
  const struct {
    int y, m, d;
    const char* tag;  // null: no special set
    std::vector<int> ids;
    const char* reward;
  } cases[] = {{2026, 12, 25, "christmas", {5, 1, 7}, "bg5"},
               {2027, 2, 14, "valentine", {2, 16, 12}, "table4"},
               {2027, 1, 1, "newyear", {8, 10, 13}, "500"},
               {2025, 12, 25, nullptr, {1, 3, 6}, "200"}};  // another year: the date does not match
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
    engine::Clock::SetFixed(engine::DateTime(c.y, c.m, c.d, 9, 0, 0, engine::DateTimeKind::Utc).ToTimePoint());
    // Clearing the preferences forgets the stored first day, so each date becomes day 0, and the
    // row without a special set gets the schedule's first entry.
    engine::Preferences::DeleteAll();
    Restart();
    manager->LoadData();
    EXPECT_EQ(Ids(), c.ids);
    EXPECT_EQ(manager->Current()->Reward, c.reward);
    EXPECT_EQ(manager->TodayTag(), c.tag ? c.tag : "");
    EXPECT_EQ(manager->IndexDay(), 0);
  }
}

// Covers both sides of the date check: a set from the day before is reported and replaced, one
// from today is loaded as saved.
TEST_F(DailyMissionTest, AStaleSetLogsItsUnfinishedMissionsAndATodaySetIsKept) {
  DailyMission stale;
  stale.Missions = {{1, 0, false, {}}, {3, 3, false, {}}, {6, 0, false, {}}};  // mission 3 needs 3: finished
  stale.Reward = "200";
  stale.AssignedDate = "2026-01-14";
  ASSERT_TRUE(JsonDataService().SaveData(DailyMissionManager::GetSavePath(), stale));
  manager->LoadData();
  // Missions 1 and 6 have no progress and are each logged with a day and an id; mission 3 has
  // reached its 3 and is left out.
  EXPECT_EQ(Fails(), (std::vector<std::pair<std::string, std::string>>{
                         {"mission_day", "0"}, {"mission_ID", "1"}, {"mission_day", "0"}, {"mission_ID", "6"}}));
  EXPECT_EQ(manager->Current()->AssignedDate, "2026-01-15");

  // Saved today (a completion or a claim wrote it): the next start keeps it, progress and all.
  manager->CurrentMission()->Missions[0].Progress = 1;
  manager->SetClaimed(true);
  const nlohmann::json saved = *JsonDataService().LoadJson(DailyMissionManager::GetSavePath());
  EXPECT_EQ(saved["AssignedDate"], "2026-01-15");
  EXPECT_EQ(saved["IsClaimed"], true);
  // The mission's own claimed flag stays false though the set's is true: the two are separate.
  EXPECT_EQ(
      saved["Missions"][0],
      (nlohmann::json{{"MissionID", 1}, {"Progress", 1}, {"IsClaimed", false}, {"Params", nlohmann::json::array()}}));
  Restart();
  manager->LoadData();
  // The two earlier events no longer show after the restart, so an empty list means this load
  // logged no failure.
  EXPECT_TRUE(Fails().empty());
  EXPECT_EQ(manager->Current()->Missions[0].Progress, 1);
  EXPECT_TRUE(manager->IsClaimedReward());
  EXPECT_EQ(manager->IndexDay(), 0);
}

// A text that can't be parsed, or has the wrong shape, is kept beside the save as a ".corrupt"
// file. The last row is well formed and dated today but names mission 999, which doesn't exist, so
// it is replaced without being moved aside.
TEST_F(DailyMissionTest, ABrokenOrUnknownSavedSetIsMovedAsideOrReplacedWithAFreshSet) {
  const struct {
    const char* text;
    bool movedAside;
  } cases[] = {
      {"{not json", true},
      {"[1, 2, 3]", true},
      {R"({"Missions": 5, "AssignedDate": "2026-01-15"})", true},
      {R"({"Missions":[{"MissionID":999}],"Reward":"1","AssignedDate":"2026-01-15","IsClaimed":false})", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Restart();
    const auto path = JsonDataService::FullPath(DailyMissionManager::GetSavePath());
    // A file left by an earlier row would otherwise pass for this row's.
    std::filesystem::remove(path.string() + ".corrupt");
    // The stream is a temporary, so the text is flushed and the file closed before LoadData reads
    // it.
    std::ofstream(path) << c.text;
    manager->LoadData();
    EXPECT_EQ(std::filesystem::exists(path.string() + ".corrupt"), c.movedAside);
    ASSERT_TRUE(manager->Current().has_value());
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 6}));
  }
}

// Missions in a set are distinct, so a request for 40 can only be met as far as the catalogue
// goes. The set must then hold each mission once, with an error logged.
TEST_F(DailyMissionTest, TheRandomDrawNeverAsksMoreThanTheCatalogueHolds) {
  // Day 0 has to be stored before the clock moves; otherwise the later date would become day 0 and
  // take the fixed set instead of a draw.
  manager->LoadData();  // day 0
  engine::Clock::Advance(hours(24 * 5));
  manager->_missionPerDay = 40;
  manager->LoadData();  // no endless redraw
  const std::size_t defined = engine::Resources::LoadAll<MissionSO>("SO/Missions").size();
  const std::vector<int> ids = Ids();
  EXPECT_EQ(ids.size(), defined);
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), defined);
  EXPECT_TRUE(harness.log().ContainsSubstring(engine::LogLevel::Error, "40 missions a day asked"));
  // The same day is drawn again with the new count, as the log's index 5 shows.
  manager->_missionPerDay = 1;
  manager->LoadData();
  EXPECT_EQ(Ids().size(), 1u);
  EXPECT_TRUE(harness.log().ContainsSubstring(engine::LogLevel::Info, "[M " + std::to_string(Ids()[0]) + "] [Inx 5]"));
}

// Only the two bad entries may be reported: the schedule's day 0 is a shipped one, and the special
// entry has a shipped set with an impossible date.
TEST_F(DailyMissionTest, AuthoredSetsOfFewerThanThreeMissionsAndUnreadableDatesAreReportedAtStart) {
  FixedDailyMissionSO fixed;
  fixed.DayMissions.push_back(manager->_fixedDailyMissionSo->DayMissions[0]);
  // The null in the middle isn't counted, so three entries are reported as 2 missions, under day 1
  // because days count from 0.
  fixed.DayMissions.push_back({{MissionData::GetMission(1), nullptr, MissionData::GetMission(2)}, "100"});
  SpecialDailyMissionSO special;
  special.Missions.push_back({"31/02/2026", "broken", manager->_fixedDailyMissionSo->DayMissions[1]});
  manager->_fixedDailyMissionSo = &fixed;
  manager->_specialDailyMissionSo = &special;
  // The check runs when the manager starts, so both replacements have to be assigned before this
  // first frame.
  harness.Frame();  // Start
  const auto errors = harness.log().Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("day 1 of '' has 2 missions"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("the date '31/02/2026'"), std::string::npos) << errors[1];
}

// The order matters where two forms fit: 01/05/2026 is 1 May, while 1/15/2026 can't be day first,
// as there is no month 15, and is read month first. Separators count too, so 2026/01/15 is refused
// although 2026-01-15 is read.
TEST(SpecialDailyMissionDates, TheSixFormatsAreTriedInOrderAndNothingElseParses) {
  const struct {
    const char* text;
    int y, m, d;  // 0: no date
  } cases[] = {{"2026-01-15", 2026, 1, 15},
               {"15/01/2026", 2026, 1, 15},
               {"1/15/2026", 2026, 1, 15},
               {"01/05/2026", 2026, 5, 1},  // day first wins
               {"Thursday, January 15, 2026", 2026, 1, 15},
               {"2026-01-15T08:30:00", 2026, 1, 15},
               {"2026/01/15", 0, 0, 0},
               {"15.01.2026", 0, 0, 0},
               {"", 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto date = SpecialDailyMissionSO::TryParseDate(c.text);
    if (c.y == 0) {
      EXPECT_FALSE(date.has_value());
      continue;
    }
    ASSERT_TRUE(date.has_value());
    // Only the day is compared, since the text with 08:30 may keep its time.
    EXPECT_EQ(date->Date(), engine::DateTime(c.y, c.m, c.d));
  }
}

}  // namespace
