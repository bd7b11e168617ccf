// The developer cheat panel on the real scene: absent (and granting nothing) unless the
// settings' developer switch is on; with it, the double tap on its trigger, the grant of every
// item without equipping, and apply setting only what its fields give.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/device/Settings.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/DataCache.h"
#include "game/core/DecorItemData.h"
#include "game/core/LevelUtils.h"
#include "game/core/UserData.h"
#include "game/progression/CheatGameManager.h"
#include "game/progression/CheatPopup.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/TutorialCtrl.h"

namespace {

// Both the absence check and the taps use this path, so it has to match the scene's hierarchy.
constexpr const char* kTrigger = "Canvas/CheatGameManager/TriggerBtn";

// Runs the main scene with the developer switch set either way and drives the cheat panel by taps.
// Each test calls Start first, since the switch, the registered types and the load hooks have to
// be in place before the scene loads. After that the tests tap through the driver and read the
// results from the user data, the catalogue and the dialog.
class CheatPanelScene : public ::testing::Test {
 protected:
  void Start(bool developer) {
    engine::Settings::Patch({{"debug", {{"cheatPanel", developer}}}});
    engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
    game::RegisterGameTypes();
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
    harness.Seconds(3.5f);
  }
  // The search takes in inactive objects, so a closed dialog is still found and null means the
  // scene has none.
  static CheatPopup* Dialog() { return engine::FindObjectOfType<CheatPopup>(true); }
  static bool DialogOpen() { return Dialog() && Dialog()->gameObject().activeSelf(); }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
};

// Pet 1 stands in for the whole grant: with the switch off it must stay unowned.
TEST_F(CheatPanelScene, WithoutTheSwitchThereIsNoPanelAndNothingIsGranted) {
  Start(false);
  EXPECT_EQ(engine::FindObjectOfType<CheatGameManager>(true), nullptr);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(engine::testing::UiDriver::Find(kTrigger), nullptr);
  EXPECT_FALSE(ItemDecorManager::IsOwnerItem(TypeItemDecor::pet, 1));
}

// Ownership is checked in two catalogues: the item lists by type and id, then the decor items by
// name. The equipped ids then show that the grant wore nothing: -1 is no pet, and the skin is
// still the catalogue's first.
TEST_F(CheatPanelScene, WithTheSwitchEverythingIsOwnedAndNothingNewIsWorn) {
  Start(true);
  ItemDecorManager* catalogue = ItemDecorManager::Instance();
  for (TypeItemDecor type : ItemDecorManager::kOrder)
    for (const ItemDecorData& item : *catalogue->GetItemListByType(type))
      EXPECT_TRUE(ItemDecorManager::IsOwnerItem(type, item.id)) << ItemDecorManager::GetItemId(type, item.id);
  for (DecorType kind : kAllDecorTypes)
    for (const DecorItemSO* item : DecorItemData::GetDecorItemByType(kind))
      EXPECT_TRUE(UserData::Instance().IsOwnedItem(item->name())) << item->name();
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::pet), -1);
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::skin), catalogue->dataSkin->dataSkin[0].id);
}

// The second tap comes 0.3 seconds after the first, too late to pair with it, so it counts as a
// new first tap. The third follows it by 0.1 seconds and opens the dialog.
TEST_F(CheatPanelScene, TwoTapsWithinTheDelayOpenTheDialog) {
  Start(true);
  ASSERT_TRUE(ui.Click(kTrigger));
  harness.Seconds(0.3f);
  ASSERT_TRUE(ui.Click(kTrigger));  // the first tap's count has lapsed
  EXPECT_FALSE(DialogOpen());
  harness.Seconds(0.1f);
  ASSERT_TRUE(ui.Click(kTrigger));
  EXPECT_TRUE(DialogOpen());
}

TEST_F(CheatPanelScene, ApplySetsWhatItsFieldsGive) {
  Start(true);
  const std::vector<int>& table = *LevelUtils::GetLevelExp(LevelUtils::UserType);
  // The table's size serves as the highest level, so a level field holding exactly this number
  // must still be accepted.
  const int top = static_cast<int>(table.size());
  struct Case {
    const char* coin;
    const char* level;
    int expectCoin;   // -1: unchanged
    int expectLevel;  // -1: unchanged
  };
  // The cases keep only a pointer into this string, so it has to outlive them.
  const std::string topText = std::to_string(top);
  const Case cases[] = {
      {"1234", "", 1234, -1}, {"", "3", -1, 3}, {"", topText.c_str(), -1, top}, {"7", "0", 7, -1}, {"x", "", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("coin '") + c.coin + "', level '" + c.level + "'");
    // Each case starts from 50 coins, level 1 and no mode, so nothing applied by the case before
    // can pass for this one's result. An empty field, a level of 0 or a coin text of "x" must
    // leave these values alone.
    UserData::Instance().SetCoin(50);
    UserData::Instance().SetExp(0);
    DataCache::SpecialMode().clear();
    // No frame runs between the two taps, so they fall within the delay.
    ASSERT_TRUE(ui.Click(kTrigger));
    ASSERT_TRUE(ui.Click(kTrigger));
    harness.Seconds(1.0f);
    ASSERT_TRUE(DialogOpen());
    Dialog()->_coinInput->SetText(c.coin);
    Dialog()->_levelInput->SetText(c.level);
    // Option 2 is the one expected to store "Hamburger"; the mode was cleared above, so the name
    // can only come from this apply.
    Dialog()->_modeDropdown->SetValue(2);
    Dialog()->_toggle->SetIsOn(false);
    ASSERT_TRUE(ui.Click("Canvas/CheatGameManager/CheatPopup/Popup/ApplyBtn"));
    harness.Seconds(1.0f);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(UserData::Instance().GetCoin(), c.expectCoin < 0 ? 50 : c.expectCoin);
    EXPECT_EQ(LevelUtils::GetUserLevel(), c.expectLevel < 0 ? 1 : c.expectLevel);
    EXPECT_EQ(DataCache::SpecialMode(), "Hamburger");
    EXPECT_TRUE(CheatGameManager::IsOn());  // toggle off shows the tagged elements
  }
}

// An accepted character comes back unchanged and a refused one as the null character; the minus
// sign and the point are refused too, which leaves only whole, unsigned numbers.
TEST(CheatPopupInput, OnlyDigitsAreAccepted) {
  for (char32_t c : {U'0', U'5', U'9'}) EXPECT_EQ(CheatPopup::ValidateNumericInput("", 0, c), c);
  for (char32_t c : {U'a', U'-', U' ', U'.'}) EXPECT_EQ(CheatPopup::ValidateNumericInput("12", 2, c), U'\0');
}

}  // namespace
