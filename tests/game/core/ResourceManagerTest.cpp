// Resource cache by type with its retain rule, the hand-over cache and the tuning assets as
// shipped (rewards, live numbers by level, missions, fishes, eggs).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/core/DataByLevel.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"
#include "game/core/DecorItemEmotionSO.h"
#include "game/core/EasterEggSO.h"
#include "game/core/FishSO.h"
#include "game/core/GameRewardDataSO.h"
#include "game/core/MissionSO.h"
#include "game/core/ResourceManager.h"

namespace {

using engine::LogLevel;

class Resource : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  ResourceManager& rm() { return ResourceManager::Instance(); }
  engine::testing::Harness h;
};

// Every "SO" is removed, not just the ending: SOundSOSO loses three and leaves "und". A name
// without it, such as Mission, is used whole.
TEST_F(Resource, FolderIsTheTypeNameWithoutSO) {
  struct Case {
    const char* type;
    const char* folder;
  } cases[] = {
      {"EasterEggSO", "SO/EasterEgg/"}, {"FishSO", "SO/Fish/"}, {"SOundSOSO", "SO/und/"}, {"Mission", "SO/Mission/"}};
  for (const auto& c : cases) EXPECT_EQ(ResourceManager::ResourcePathOf(c.type), c.folder) << c.type;
}

TEST_F(Resource, RetainedAssetsAreServedFromTheMap) {
  // true asks the manager to retain each asset under its name for this type.
  auto eggs = rm().LoadAllSo<EasterEggSO>(true);
  ASSERT_EQ(eggs.size(), 4u);
  EasterEggSO* gold = rm().GetRetained<EasterEggSO>("Gold");
  ASSERT_NE(gold, nullptr);
  // The same object comes back even though this call does not ask to retain it.
  EXPECT_EQ(rm().LoadSo<EasterEggSO>("Gold", false), gold);
  EXPECT_EQ(gold->Rank, EggRank::Gold);
  rm().ClearAllSo<EasterEggSO>();
  // Clearing drops the type's retained entries, so the name is no longer found.
  EXPECT_EQ(rm().GetRetained<EasterEggSO>("Gold"), nullptr);
  // Clearing a type without any entries must be harmless and write no error.
  rm().ClearAllSo<FishSO>();  // a type never asked for
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0u);
}

// The flag decides call by call: the two loads with false leave GetRetained empty, and the first
// one with true stores tuna.
TEST_F(Resource, WithoutRetainNothingIsKept) {
  auto fishes = rm().LoadAllSo<FishSO>(false);
  EXPECT_EQ(fishes.size(), 6u);
  EXPECT_EQ(rm().GetRetained<FishSO>("tuna"), nullptr);
  FishSO* tuna = rm().LoadSo<FishSO>("tuna", false);
  ASSERT_NE(tuna, nullptr);
  EXPECT_EQ(rm().GetRetained<FishSO>("tuna"), nullptr);
  // Compared by pointer: retaining uses the object already handed out and does not make a second
  // copy.
  EXPECT_EQ(rm().LoadSo<FishSO>("tuna", true), tuna);
  EXPECT_EQ(rm().GetRetained<FishSO>("tuna"), tuna);
  EXPECT_EQ(tuna->Name, "tuna");
  // ASSERT, because the first step is read on the next line.
  ASSERT_EQ(tuna->Steps.size(), 3u);
  EXPECT_EQ(tuna->Steps[0]->name(), "tuna_1");  // whole dish first
  ASSERT_NE(tuna->Tool, nullptr);
}

TEST_F(Resource, MissingAssetsLogTheTypeName) {
  // Asks to retain, so this also covers that a failed load leaves no entry to be found later.
  EXPECT_EQ(rm().LoadSo<EasterEggSO>("Platinum", true), nullptr);
  EXPECT_EQ(h.log().Texts(LogLevel::Error), std::vector<std::string>{"Load So Error: EasterEggSO"});
  EXPECT_EQ(rm().GetRetained<EasterEggSO>("Platinum"), nullptr);
}

// Its own class, because it needs the small test content in place of the shipped assets that
// Resource works on.
class FixtureResource : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures.runtime().SetAssetsDir(std::string(QUIMBEL_TEST_FIXTURES) + "/catalog");
    game::RegisterGameTypes();
  }
  engine::testing::Harness fixtures;
};

TEST_F(FixtureResource, AnEmptyFolderLogsLoadAllErrorAndMissionIdsComeFromNames) {
  // An empty result is reported as an error as well, so a missing folder does not go unnoticed.
  EXPECT_TRUE(ResourceManager::Instance().LoadAllSo<FishSO>(true).empty());
  EXPECT_TRUE(fixtures.log().Contains(LogLevel::Error, "Load All So Error: FishSO"));
  // Loaded through the engine and not the manager, which shows that the IDs are filled in by
  // loading the assets themselves.
  auto missions = engine::Resources::LoadAll<MissionSO>("SO/Missions");
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0]->ID, 7);
  // A name that gives no valid number leaves the ID at 0 and logs the error below.
  EXPECT_EQ(missions[1]->ID, 0);
  EXPECT_TRUE(fixtures.log().Contains(LogLevel::Error, "Mission ID is invalid!"));
}

// The index is held within the list: 5 and 7 take the last entry, whose minimum is 4, and -1 takes
// the first. More levels than entries is therefore allowed.
TEST_F(Resource, DataByLevelTakesTheLevelsEntryOrTheLast) {
  std::vector<RangeValue> five = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
  struct Case {
    int index;
    float min;
  } cases[] = {{0, 0}, {3, 3}, {4, 4}, {5, 4}, {7, 4}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(DataByLevel::At(five, c.index).MinVal, c.min) << c.index;
  // An empty list has no last entry to fall back on and gives a zero range.
  EXPECT_EQ(DataByLevel::At({}, 3).MaxVal, 0.0f);

  auto* live = engine::Resources::Load<DataByLevel>("SO/DataByLevel/DataByLevel");
  ASSERT_NE(live, nullptr);
  for (const auto* list : {&live->Followers, &live->Viewers, &live->ViewerChange, &live->FinishedLive}) {
    // ASSERT, so that a wrong length stops here and not in the loop below.
    ASSERT_EQ(list->size(), 11u);
    for (std::size_t i = 0; i < list->size(); ++i) {
      EXPECT_LE((*list)[i].MinVal, (*list)[i].MaxVal);
      // The first entry has none before it, and i - 1 would wrap around for an unsigned 0.
      if (i > 0) {
        EXPECT_GE((*list)[i].MaxVal, (*list)[i - 1].MaxVal);  // never less at a higher level
      }
    }
  }
}

TEST_F(Resource, TheTwoRewardTablesDiffer) {
  auto* a = engine::Resources::Load<GameRewardDataSO>("SO/GameReward-1");
  auto* b = engine::Resources::Load<GameRewardDataSO>("SO/GameReward-2");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->MakeJellyCoin, b->MakeJellyCoin);
  EXPECT_NE(a->ViewerRequestCoins, b->ViewerRequestCoins);
  // Only relations and signs are checked from here on, so the amounts can be tuned without
  // touching the test.
  for (const auto* t : {a, b}) {
    EXPECT_GT(t->ExpGamePlay, t->ExpSubGamePlay);
    EXPECT_FALSE(t->DonateCoins.empty());
    for (int coin : t->ViewerRequestCoins) EXPECT_GT(coin, 0);
  }
}

TEST_F(Resource, MissionsScheduleAndEmotionsAsShipped) {
  std::set<int> ids;
  for (auto* m : engine::Resources::LoadAll<MissionSO>("SO/Missions")) {
    // Each mission asset is named after its own ID.
    EXPECT_EQ(std::to_string(m->ID), m->name());
    // insert reports false for an ID already in the set, which exposes duplicates.
    EXPECT_TRUE(ids.insert(m->ID).second) << m->ID;
    EXPECT_GT(m->AmountRequired, 0) << m->ID;
  }
  EXPECT_GE(ids.size(), 7u);
  auto* fixed = engine::Resources::Load<FixedDailyMissionSO>("SO/FixedDailyMission/FixedDailyMission");
  ASSERT_NE(fixed, nullptr);
  ASSERT_FALSE(fixed->DayMissions.empty());
  for (const auto& day : fixed->DayMissions) {
    EXPECT_EQ(day.Missions.size(), 3u);
    // ASSERT, because one of these missions is dereferenced further down.
    for (auto* m : day.Missions) ASSERT_NE(m, nullptr);
    EXPECT_FALSE(day.Reward.empty());
  }
  std::string value;
  // The value is handed back through the second argument and the return tells whether the key
  // exists.
  EXPECT_TRUE(fixed->DayMissions[0].Missions[1]->TryGetParam("color", value));
  EXPECT_EQ(value, "drink");

  auto* emotions = engine::Resources::Load<DecorItemEmotionSO>("SO/DecorItemEmotion/Topping1");
  ASSERT_NE(emotions, nullptr);
  // Equal sizes together with every item found below mean that the table has an emotion for each
  // topping and no leftover entries.
  EXPECT_EQ(emotions->Data.size(), DecorItemData::GetDecorItemByType(DecorType::Topping1).size());
  for (auto* item : DecorItemData::GetDecorItemByType(DecorType::Topping1))
    EXPECT_TRUE(emotions->Data.ContainsKey(item));
  // Covers all loads in this test: the shipped assets must pass their checks without an error or a
  // warning.
  EXPECT_EQ(h.log().Count(LogLevel::Error) + h.log().Count(LogLevel::Warning), 0u);
}

// The accessors return references to shared values, so a call can stand on the left of an
// assignment and later calls see what was written.
TEST_F(Resource, DataCacheStartsEmptyAndKeepsWhatIsWritten) {
  EXPECT_FALSE(DataCache::IsLevelUp());
  EXPECT_EQ(DataCache::CountFailLevel(), 0);
  EXPECT_TRUE(DataCache::SpecialMode().empty());
  // Only the item is checked; null means that none has been handed over.
  EXPECT_EQ(DataCache::LiveItem().first, nullptr);
  EXPECT_TRUE(DataCache::RequestInfo().Items.empty());
  DataCache::IsLevelUp() = true;
  DataCache::GameMode() = GamePlayMode::Seafood;
  DataCache::RequestInfo().Reward = 80;
  EXPECT_TRUE(DataCache::IsLevelUp());
  EXPECT_EQ(DataCache::GameMode(), GamePlayMode::Seafood);
  EXPECT_EQ(DataCache::RequestInfo().Reward, 80);
  h.Restart();  // a new run starts empty again
  EXPECT_FALSE(DataCache::IsLevelUp());
  EXPECT_EQ(DataCache::RequestInfo().Reward, 0);
}

}  // namespace
