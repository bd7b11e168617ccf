// Decor catalogue lookups, the login calendar's due and claimed tests, gacha counters, the
// daily-mission reward state.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/text/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/core/JsonDataService.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/GachaPopup.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/DailyMissionNotice.h"

namespace {

// These tests load no scene: each builds just the object it needs, and the state comes from
// preferences or a saved file.
class ProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  engine::testing::Harness harness;
};

DataItemDecor MakeCategory(TypeItemDecor type, std::vector<std::pair<int, std::string>> entries) {
  DataItemDecor data;
  data.typeItem = type;
  // The dataSkin list holds the entries of whichever category this is, pets and tables included.
  for (auto& [id, name] : entries) data.dataSkin.push_back({id, name});
  return data;
}

TEST_F(ProgressionTest, DecorLookupsByItemIdText) {
  DataItemDecor skins = MakeCategory(TypeItemDecor::skin, {{0, "s0"}, {5, "s5"}});
  // The pet and the table share id 3 on purpose, so "pet3" and "table3" can be told apart by their
  // prefix alone.
  DataItemDecor pets = MakeCategory(TypeItemDecor::pet, {{3, "cat"}});
  DataItemDecor tables = MakeCategory(TypeItemDecor::table, {{3, "oak"}});
  auto* manager = engine::GameObject::Create("Decor")->AddComponent<ItemDecorManager>();
  manager->dataSkin = &skins;
  manager->dataPet = &pets;
  manager->dataTable = &tables;

  // The type and the item are judged separately. "skin12" has a known type but no such id, "skinX"
  // has no number, and "decor1" names a category given no data here. "coin" matches no category
  // and falls back to skin, so a returned skin type does not prove that an item exists.
  struct Case {
    const char* text;
    const char* name;  // null: none
    TypeItemDecor type;
  } cases[] = {{"table3", "oak", TypeItemDecor::table}, {"skin5", "s5", TypeItemDecor::skin},
               {"pet3", "cat", TypeItemDecor::pet},     {"skin12", nullptr, TypeItemDecor::skin},
               {"bg", nullptr, TypeItemDecor::bg},      {"skinX", nullptr, TypeItemDecor::skin},
               {"coin", nullptr, TypeItemDecor::skin},  {"decor1", nullptr, TypeItemDecor::decor}};
  for (const auto& c : cases) {
    const ItemDecorData* item = manager->GetItemByName(c.text);
    if (c.name) {
      ASSERT_NE(item, nullptr) << c.text;
      EXPECT_EQ(item->name, c.name) << c.text;
    } else {
      EXPECT_EQ(item, nullptr) << c.text;
    }
    EXPECT_EQ(ItemDecorManager::GetItemDecorType(c.text), c.type) << c.text;
  }

  // Nothing equipped and an equipped id missing from the catalogue both give an empty name. The
  // preference is read at each call, so the same manager follows the change.
  EXPECT_EQ(manager->GetDataNamePet(), "");
  engine::Preferences::SetInt("pet_equip", 3);
  EXPECT_EQ(manager->GetDataNamePet(), "cat");
  engine::Preferences::SetInt("pet_equip", 4);
  EXPECT_EQ(manager->GetDataNamePet(), "");
}

TEST_F(ProgressionTest, LoginCalendarClaimedTodayAndAutoShowOnce) {
  auto* go = engine::GameObject::Create<engine::RectTransform>("DailyLogin");
  go->SetActive(false);
  auto* popup = go->AddComponent<DailyLoginPopup>();
  popup->_levelRequire = 1;

  EXPECT_FALSE(popup->IsClaimed());  // nothing stored: the minimum date
  // The stored date is read once per dialog: each stored text gets a dialog of its own.
  auto claimedWith = [](const std::string& stored) {
    // Stored before the dialog is made, as a dialog that has already read its date would not
    // notice the change.
    engine::Preferences::SetString(DailyLoginPopup::LAST_CLAIMED_DATE, stored);
    auto* other = engine::GameObject::Create<engine::RectTransform>("DailyLogin");
    other->SetActive(false);
    return other->AddComponent<DailyLoginPopup>()->IsClaimed();
  };
  EXPECT_FALSE(claimedWith(engine::DateTime::Today().AddDays(-1).ToString()));
  EXPECT_TRUE(claimedWith(engine::DateTime::Today().ToString()));
  // Text that does not parse as a date counts as not claimed today, like an empty store.
  EXPECT_FALSE(claimedWith("not a date"));

  EXPECT_TRUE(popup->NeedAutoShow());
  // Auto-show needs both the level and a first showing still to come. The level is put back before
  // ShowPopup, so the refusal after it can come only from the stored key.
  popup->_levelRequire = 99;
  EXPECT_FALSE(popup->NeedAutoShow());
  popup->_levelRequire = 1;
  popup->ShowPopup(nullptr);
  EXPECT_TRUE(engine::Preferences::HasKey(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN));
  EXPECT_FALSE(popup->NeedAutoShow());

  // The calendar has seven days: six claimed still leaves it open, the seventh completes it.
  for (auto [claimed, complete] : {std::pair{0, false}, {6, false}, {7, true}}) {
    engine::Preferences::SetInt(DailyLoginPopup::CURRENT_CLAIMED, claimed);
    EXPECT_EQ(DailyLoginPopup::IsComplete(), complete) << claimed;
  }
}

TEST_F(ProgressionTest, GachaSpinsTodayComeFromTheStore) {
  EXPECT_EQ(GachaPopup::NUMBER_SPIN_TODAY(), 0);
  // Written straight to the store, and the next call returns it, so the counter keeps no copy from
  // the first read.
  engine::Preferences::SetInt("NUMBER_SPIN_TODAY", 3);
  EXPECT_EQ(GachaPopup::NUMBER_SPIN_TODAY(), 3);
  EXPECT_EQ(GachaPopup::NUMBER_SPIN_MAX_PER_DAY, 4);
}

}  // namespace

namespace {

TEST_F(ProgressionTest, TheMissionRewardCountsAsClaimedOnlyForASetOfTodayAndTheBadgeFollows) {
  // The harness day is 2026-01-15.
  const struct {
    const char* saved;  // null: no file
    bool claimed;
  } cases[] = {{nullptr, false},
               {R"({"Missions":[],"Reward":"100","AssignedDate":"2026-01-15","IsClaimed":true})", true},
               {R"({"Missions":[],"Reward":"100","AssignedDate":"2026-01-15","IsClaimed":false})", false},
               {R"({"Missions":[],"Reward":"100","AssignedDate":"2026-01-14","IsClaimed":true})", false},
               {R"({"Missions":[],"Reward":"100","AssignedDate":"15/01/2026x","IsClaimed":true})", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved ? c.saved : "no file");
    // Ends the run that read the previous case's file, so the manager loads the new one. The types
    // are registered again after it, as at every start.
    harness.Restart();
    game::RegisterGameTypes();
    if (c.saved) {
      ASSERT_TRUE(JsonDataService().SaveJson(DailyMissionManager::GetSavePath(), nlohmann::json::parse(c.saved)));
    }
    EXPECT_EQ(DailyMissionManager::Instance()->IsClaimedReward(), c.claimed);
    // Added after the file is saved, and checked with no frame run in between: the badge sets its
    // visibility as it is created, hidden once the reward is claimed.
    auto* badge = engine::GameObject::Create("Badge")->AddComponent<DailyMissionNotice>();
    EXPECT_EQ(badge->gameObject().activeSelf(), !c.claimed);
    EXPECT_EQ(DailyMissionManager::Instance()->IndexDay(), 0);
  }
}

}  // namespace
