// The real scene with a player at the supermarket's level, no first-visit dialogs due, who goes
// from home into the shop through its door and acts there by taps.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/UserData.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/supermarket_seafood/BasketCtrl.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/UIManager.h"

namespace shop {

inline constexpr const char* kShop = "Canvas/SupermarketPanel";
inline constexpr const char* kPage0 = "Canvas/SupermarketPanel/Shelves/Viewport/Content/Page0";

class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_PERMISION, 0);
    UserData::Instance().SetExp(100);  // level 2: the supermarket is open
    UserData::Instance().SetCoin(1000);
    engine::LoadScene("Scenes/Main");
    ASSERT_TRUE(harness.FramesUntil([] { return HomeShown(); }, 6.0f));
    harness.Seconds(0.5f);
  }

  static UIManager* Ui() { return UIManager::Instance(); }
  static SupermarketPanel* Shop() { return Ui()->Supermarket(); }
  static BasketCtrl* Basket() { return Shop()->Basket(); }
  static bool HomeShown() { return Ui() && Ui()->Home() && Ui()->Home()->gameObject().activeInHierarchy(); }
  static bool ShopShown() { return Shop()->gameObject().activeInHierarchy(); }
  static std::string TextOf(const std::string& path) {
    engine::GameObject* go = engine::testing::UiDriver::Find(path);
    engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  std::string ShopText(const std::string& rel) { return TextOf(std::string(kShop) + "/" + rel); }

  // Home's supermarket button, then a tap on the closed doors.
  void EnterShop() {
    ASSERT_TRUE(ui.Click("Canvas/HomePanel/Modes/SpmkBtn"));
    ASSERT_TRUE(harness.FramesUntil([] { return Ui()->DoorPanel()->gameObject().activeSelf(); }, 3.0f));
    harness.Seconds(0.5f);
    ASSERT_TRUE(ui.Click("Canvas/DoorPanel/TapOpen"));
    ASSERT_TRUE(harness.FramesUntil([] { return ShopShown(); }, 3.0f));
    harness.Seconds(1.0f);  // the doors slide away
  }
  // A tap on an ordinary shelf product, then the flight into the basket.
  void Pick(const std::string& shelf, const std::string& product) {
    EXPECT_TRUE(ui.Click(std::string(kPage0) + "/" + shelf + "/" + product)) << product;
    harness.Seconds(0.7f);
  }
  void TapBasket() {
    EXPECT_TRUE(ui.Click(std::string(kShop) + "/Basket"));
    harness.Seconds(0.6f);
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
};

}  // namespace shop
