// On the real scene, by input from home: a supermarket run through the shop, the self-checkout
// (every product dragged to the scanner), the live stream (every product fed to the character)
// and the end screen, paid plain and after a rewarded video; coins, the supermarket play counter
// and the followers kept across a restart.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/BannerClearance.h"
#include "GameRun.h"
#include "ModePlayer.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/AdMediation.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/cooking_live/StateMachine.h"
#include "game/core/SupermarketItemData.h"
#include "game/core/UserData.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/supermarket_seafood/BlindBoxItemCtrl.h"
#include "game/supermarket_seafood/EndLivePanel.h"
#include "game/supermarket_seafood/PayMachineCtrl.h"
#include "game/supermarket_seafood/SaleComboCtrl.h"
#include "game/supermarket_seafood/ShelfSaleCtrl.h"
#include "game/supermarket_seafood/PayPanel.h"
#include "game/supermarket_seafood/SupermarketItemMukbang.h"
#include "game/supermarket_seafood/SupermarketLivePanel.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/BuyComboPopup.h"
#include "game/ui/GameManager.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/RandBonusBar.h"

namespace {

using engine::testing::UiDriver;

constexpr const char* kPage0 = "Canvas/SupermarketPanel/Shelves/Viewport/Content/Page0";

class SupermarketRun : public e2e::GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2;
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_PERMISION, 0);
    UserData::Instance().SetExp(100);  // the supermarket is open
    UserData::Instance().SetCoin(1000);
    engine::Preferences::Save();
    Start();
  }
  void Start() {
    StartGame();
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
    harness.Seconds(1.0f);
  }
  static bool Shown(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

  void EnterShop() {
    ASSERT_TRUE(ui.Click("Canvas/HomePanel/Modes/SpmkBtn"));
    ASSERT_TRUE(FramesUntil([] { return Ui()->DoorPanel()->gameObject().activeSelf(); }, 3.0f));
    harness.Seconds(0.5f);
    ASSERT_TRUE(ui.Click("Canvas/DoorPanel/TapOpen"));
    ASSERT_TRUE(FramesUntil([] { return Shown(Ui()->Supermarket()); }, 3.0f));
    harness.Seconds(1.0f);
  }
  void Pick(const std::string& shelfAndProduct) {
    EXPECT_TRUE(ui.Click(std::string(kPage0) + "/" + shelfAndProduct)) << shelfAndProduct;
    harness.Seconds(0.7f);
  }

  // Every product view dragged over the scanner and let go there, then Done.
  void PayAtTheMachine() {
    PayMachineCtrl* machine = Ui()->PayPanel()->_payMachineCtrl.Get();
    const engine::Vector2 scanner = UiDriver::ScreenCenterOf(machine->Scan()->gameObject());
    for (const auto& view : machine->ScanItems()) {
      if (!view->gameObject().activeSelf()) continue;
      const engine::Vector2 from = UiDriver::ScreenCenterOf(view->gameObject());
      ui.Press(from);
      for (int i = 1; i <= 12; ++i) ui.MoveTo(engine::Vector2::Lerp(from, scanner, i / 12.0f));
      ui.Release();
      harness.Seconds(1.0f);
      EXPECT_TRUE(view->IsScan) << view->SO()->name();
    }
    ASSERT_TRUE(FramesUntil([machine] { return machine->DoneBtn()->gameObject().activeInHierarchy(); }, 2.0f));
    testsupport::ExpectClearOfBanner("the pay machine");
    ASSERT_TRUE(ui.Click(machine->DoneBtn()->gameObject().path()));
  }

  // One product fed to the character until it is eaten: a blind box opened by two taps, a
  // package torn open, then the product carried to the mouth and held there, bite after bite.
  void Feed(SupermarketItemMukbang* view) { ASSERT_TRUE(player.Feed(view)); }

  // The sale page: the first sale product, a combo for coins and one after a video.
  void BuySaleAndCombos() {
    ASSERT_TRUE(ui.Click("Canvas/SupermarketPanel/Arrows/Right"));
    harness.Seconds(1.0f);
    ShelfSaleCtrl* sale = Ui()->Supermarket()->GetComponentInChildren<ShelfSaleCtrl>(true);
    ASSERT_TRUE(ui.Click(&sale->_slots[0]->gameObject()));
    harness.Seconds(0.8f);
    for (int stand : {0, 1}) {
      ASSERT_TRUE(ui.Click(&sale->_saleCombos[static_cast<size_t>(stand)]->gameObject()));
      harness.Seconds(0.8f);
      BuyComboPopup* dialog = Ui()->Get<BuyComboPopup>();
      testsupport::ExpectClearOfBanner("the combo dialog");
      ASSERT_TRUE(ui.Click(&(stand == 0 ? dialog->_leftOptionBtn : dialog->_rightOptionBtn)->gameObject()));
      harness.Seconds(2.0f);
    }
  }
  // The lucky dessert machine after a video.
  void WinLuckyDessert() {
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(ui.Click("Canvas/SupermarketPanel/Arrows/Right"));
      harness.Seconds(0.9f);
    }
    testsupport::ExpectClearOfBanner("the lucky dessert page");
    ASSERT_TRUE(ui.Click("Canvas/SupermarketPanel/Shelves/Viewport/Content/Page3/Lucky/PlayBtn"));
    harness.Seconds(3.0f);
  }

  // The blind-box machine on the same page, after a video: the box drops and flies into the basket.
  void WinBlindBox() {
    const size_t before = Ui()->Supermarket()->Basket()->Items().size();
    ASSERT_TRUE(ui.Click("Canvas/SupermarketPanel/Shelves/Viewport/Content/Page3/Blindbox/PullBtn"));
    ASSERT_TRUE(FramesUntil([&] { return Ui()->Supermarket()->Basket()->Items().size() == before + 1; }, 8.0f));
    harness.Seconds(2.5f);  // the machine is free again
  }

  // The run from home to the end screen, the basket filled by `shop` in the shop; returns the
  // coins the stream's products paid out in total, less their prices.
  int PlayToEndScreen(const std::function<void()>& shop) {
    EnterShop();
    Pick("Drink/juice");
    EXPECT_TRUE(ui.Click("Canvas/SupermarketPanel/Basket"));  // the juice goes back
    harness.Seconds(0.8f);
    EXPECT_EQ(Ui()->Supermarket()->Basket()->PickNum(), 0);
    shop();
    testsupport::ExpectClearOfBanner("the supermarket shop");
    const size_t count = Ui()->Supermarket()->Basket()->Items().size();
    EXPECT_TRUE(ui.Click("Canvas/SupermarketPanel/Bottom/DoneBtn"));
    EXPECT_TRUE(FramesUntil([] { return Shown(Ui()->PayPanel()); }, 3.0f));
    harness.Seconds(1.0f);
    EXPECT_EQ(Ui()->PayPanel()->Items().size(), count);
    testsupport::ExpectClearOfBanner("the pay screen");
    const int before = UserData::Instance().GetCoin();
    PayAtTheMachine();
    harness.Seconds(1.0f);
    EXPECT_EQ(UserData::Instance().GetCoin(), before);  // the machine only shows the payment
    EXPECT_TRUE(FramesUntil([] { return Shown(Ui()->SupermarketLive()); }, 5.0f));
    harness.Seconds(1.0f);
    EXPECT_FALSE(Shown(Ui()->PayPanel()));
    testsupport::ExpectClearOfBanner("the supermarket live stream");

    SupermarketLivePanel* live = Ui()->SupermarketLive();
    const GameRewardDataSO* reward = GameManager::Instance()->RewardSO();
    int net = 0;
    for (const auto& view : live->_itemMukbangs) {
      if (!view->gameObject().activeSelf()) continue;
      SupermarketItemSO* product = view->Item();
      const int coins = UserData::Instance().GetCoin();
      const int change = SupermarketLivePanel::Payout(*product, reward) - product->GetPrice();
      Feed(view.Get());
      EXPECT_EQ(UserData::Instance().GetCoin(), coins + change) << product->name();
      net += change;
    }
    EXPECT_EQ(live->ConsumeItems().size(), count);
    EXPECT_TRUE(FramesUntil([] { return Shown(Ui()->EndLive()); }, 5.0f));
    harness.Seconds(1.0f);
    EXPECT_EQ(Ui()->EndLive()->Coin(), reward->LiveSupermarketCoin);
    testsupport::ExpectClearOfBanner("the supermarket end screen");
    return net;
  }

  // The end screen's button, the coins' flight and the way home.
  void TakeReward(bool claim) {
    EndLivePanel* end = Ui()->EndLive();
    ASSERT_TRUE(ui.Click(claim ? &end->_claimBtn->gameObject() : &end->_noThankBtn->gameObject()));
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
    harness.Seconds(1.0f);
    EXPECT_FALSE(Shown(end));
  }

  e2e::ModePlayer player{harness, ui, 1};
};

TEST_F(SupermarketRun, ShopPayEatAndTakeTheRewardBothWaysKeptAcrossRestarts) {
  auto ordinary = [this] {
    for (const char* p : {"Snack/chips", "Drink/cola", "Bakery/donut", "Snack/ramen-cup"}) Pick(p);
  };
  const int reward = GameManager::Instance()->RewardSO()->LiveSupermarketCoin;
  const int level = GameTrackingEvent::SPMK_LEVEL();

  // No thanks: the plain reward.
  int coins = UserData::Instance().GetCoin();
  int net = PlayToEndScreen(ordinary);
  const int followers = UserData::Instance().GetFollowers();
  EXPECT_GT(followers, 0);
  TakeReward(false);
  coins += net + reward;
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  EXPECT_EQ(GameTrackingEvent::SPMK_LEVEL(), level + 1);

  RestartGame();
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
  harness.Seconds(1.0f);
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  EXPECT_EQ(UserData::Instance().GetFollowers(), followers);
  EXPECT_EQ(GameTrackingEvent::SPMK_LEVEL(), level + 1);

  // Claim: the reward times the bonus bar, after the video; a sale product, combos bought for
  // coins and after a video, a lucky dessert and a blind box won after a video.
  net = PlayToEndScreen([&] {
    Pick("Snack/chips");
    BuySaleAndCombos();
    WinLuckyDessert();
    WinBlindBox();
  });
  int sale = 0, combo = 0, lucky = 0, blind = 0;
  for (const SupermarketItemSO* item : Ui()->SupermarketLive()->ConsumeItems()) {
    sale +=
        item->ContainsPram(SupermarketItemSO::SaleValueParam) && !item->ContainsPram(SupermarketItemSO::ItemCombParam);
    combo += item->ContainsPram(SupermarketItemSO::ItemCombParam);
    lucky += SupermarketItemData::IsLuckyDessertItem(*item);
    blind += SupermarketItemData::IsItemBlindBox(*item);
  }
  EXPECT_EQ(sale, 1);
  EXPECT_GE(combo, 4);  // two combos of two or three
  EXPECT_EQ(lucky, 1);
  EXPECT_EQ(blind, 1);  // opened by taps on the stream and eaten
  EXPECT_GT(UserData::Instance().GetFollowers(), followers);
  const int allFollowers = UserData::Instance().GetFollowers();
  Ui()->EndLive()->_randBonus->_bonuses = {1.5f};
  harness.Seconds(0.2f);
  TakeReward(true);
  coins += net + static_cast<int>(1.5f * static_cast<float>(reward));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);

  RestartGame();
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  EXPECT_EQ(UserData::Instance().GetFollowers(), allFollowers);
  EXPECT_EQ(GameTrackingEvent::SPMK_LEVEL(), level + 2);
}

}  // namespace
