// The shipped scene holds every screen and dialog the navigator reaches, and a start to the home
// screen loads and runs without a warning or an error.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/cooking_live/AchievementPanel.h"
#include "game/cooking_live/CompletedPanel.h"
#include "game/cooking_live/FinishedPanel.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/cooking_live/JellyDecorPanel.h"
#include "game/cooking_live/LevelUpPanel.h"
#include "game/cooking_live/MakeGelatoPanel.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/events/EasterEventPopup.h"
#include "game/events/NoelLoginPopup.h"
#include "game/events/XMasGachaPanel.h"
#include "game/events/XMasSupermarketPanel.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/DailyMissionPopup.h"
#include "game/progression/DecorPanel.h"
#include "game/progression/GachaPopup.h"
#include "game/progression/PartTimeJobPanel.h"
#include "game/supermarket_seafood/EndLivePanel.h"
#include "game/supermarket_seafood/PayPanel.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/AchievementPopup.h"
#include "game/ui/AskPopup.h"
#include "game/ui/AskRemoveItemPopup.h"
#include "game/ui/BuyComboPopup.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/GiftPopup.h"
#include "game/ui/HomePanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/NotEnoughMoneyPopup.h"
#include "game/ui/RateUsPopup.h"
#include "game/ui/SettingProfilePopup.h"
#include "game/ui/SpecialLevelPopup.h"
#include "game/ui/SpecialPopup.h"
#include "game/ui/TouchScreenCtrl.h"
#include "game/ui/UIManager.h"
#include "game/ui/ViewerRequestPopup.h"

namespace {

TEST(ShippedScene, HoldsEveryScreenAndDialogTheNavigatorReaches) {
  engine::testing::Harness harness;
  game::RegisterGameTypes();
  engine::LoadScene("Scenes/Main");
  UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  const std::vector<std::pair<std::string, const void*>> reached = {
      {"Home", ui->Home()}, {"Transition", ui->Transition()}, {"FadeTransition", ui->FadeTransition()},
      {"DoorPanel", ui->DoorPanel()}, {"CoinAnim", ui->CoinAnim()}, {"Notify", ui->Notify()},
      {"TouchScreen", ui->TouchScreen()}, {"PreCooking", ui->PreCooking()}, {"MakeJelly", ui->MakeJelly()},
      {"MakeGelato", ui->MakeGelato()}, {"JellyDecor", ui->JellyDecor()}, {"Completed", ui->Completed()},
      {"GamePlayLive", ui->GamePlayLive()}, {"FinishedPanel", ui->FinishedPanel()},
      {"LevelUpPanel", ui->LevelUpPanel()}, {"Achievement", ui->Achievement()},
      {"Supermarket", ui->Supermarket()}, {"PayPanel", ui->PayPanel()},
      {"SupermarketLive", ui->SupermarketLive()}, {"EndLive", ui->EndLive()},
      {"PartTimeJob", ui->PartTimeJob()}, {"Decor", ui->Decor()}, {"GachaPopup", ui->GachaPopup()},
      {"DailyLogin", ui->DailyLogin()}, {"XMasSupermarketPanel", ui->XMasSupermarketPanel()},
      {"XMasGachaPanel", ui->XMasGachaPanel()}, {"NoelLoginPopup", ui->NoelLoginPopup()},
      {"SpecialPopup", ui->SpecialPopup()}, {"AskPopup", ui->AskPopup()},
      {"NotEnoughMoney", ui->NotEnoughMoney()}, {"ClaimReward", ui->ClaimReward()},
      {"GiftPopup", ui->GiftPopup()}, {"AchiePopup", ui->AchiePopup()},
      {"ViewerRequest", ui->ViewerRequest()}, {"MissionPopup", ui->MissionPopup()},
      {"SettingProfile", ui->SettingProfile()}, {"RateUs", ui->RateUs()},
      {"HomePopupCtrl", ui->Get<HomePopupCtrl>()}, {"SpecialLevelPopup", ui->Get<SpecialLevelPopup>()},
      {"AskRemoveItemPopup", ui->Get<AskRemoveItemPopup>()}, {"BuyComboPopup", ui->Get<BuyComboPopup>()},
      {"DailyMissionPopup", ui->Get<DailyMissionPopup>()}, {"EasterEventPopup", ui->Get<EasterEventPopup>()},
  };
  for (const auto& [name, found] : reached) EXPECT_NE(found, nullptr) << name;
}

TEST(ShippedScene, AStartToTheHomeScreenLogsNoWarningOrError) {
  engine::testing::Harness harness;
  game::RegisterGameTypes();
  engine::LoadScene("Scenes/Main");
  harness.Seconds(6.0f);
  ASSERT_TRUE(UIManager::Instance()->Home()->gameObject().activeInHierarchy());
  for (engine::LogLevel level : {engine::LogLevel::Warning, engine::LogLevel::Error})
    for (const std::string& text : harness.log().Texts(level)) ADD_FAILURE() << text;
}

}  // namespace
