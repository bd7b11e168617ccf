// On the real scene on Christmas Eve with "REMOTE_NOEL" on, by input from home: the Christmas
// calendar opened at start and its first gift claimed; the Christmas run through the shop (a
// product from the pine-tree machine after a video), the self-checkout (X no longer answers
// after Done), the live stream and the end screen, then the pine-tree gacha's free and video
// spins and home; every coin accounted for and everything kept across a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "../support/BannerClearance.h"
#include "GameRun.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Button.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/core/SupermarketItemData.h"
#include "game/core/UserData.h"
#include "game/events/NoelLoginPopup.h"
#include "game/events/XMasEndLivePanel.h"
#include "game/events/XMasGachaPanel.h"
#include "game/events/XMasLive.h"
#include "game/events/XMasPayPanel.h"
#include "game/events/XMasSupermarketPanel.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/supermarket_seafood/PayMachineCtrl.h"
#include "game/supermarket_seafood/SupermarketItemMukbang.h"
#include "game/ui/AskPopup.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/GameManager.h"
#include "game/ui/HomePopupCtrl.h"

namespace {

using engine::testing::UiDriver;

constexpr const char* kShop = "Canvas/XMasSupermarketPanel";
constexpr const char* kPage0 = "Canvas/XMasSupermarketPanel/Shelves/Viewport/Content/Page0";

engine::testing::HarnessOptions ChristmasEve() {
  engine::testing::HarnessOptions options;
  options.now = std::chrono::system_clock::time_point(std::chrono::seconds(1798106400));  // 2026-12-24 10:00 UTC
  return options;
}

class ChristmasRun : public e2e::GameRun {
 protected:
  ChristmasRun() : GameRun(ChristmasEve()) {}
  void SetUp() override {
    GameRun::SetUp();
    engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2;
    std::ofstream(harness.dataDir() / "remote-config.json") << R"({"REMOTE_NOEL": true})";
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_PERMISION, 0);
    UserData::Instance().SetExp(100);
    UserData::Instance().SetCoin(1000);
    engine::Preferences::Save();
    StartGame();
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
  }
  static bool Shown(engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  static NoelLoginPopup* Calendar() { return Ui()->NoelLoginPopup(); }

  void PayAtTheMachine(XMasPayPanel* pay) {
    PayMachineCtrl* machine = pay->_payMachineCtrl.Get();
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
    ASSERT_TRUE(ui.Click(machine->DoneBtn()->gameObject().path()));
  }

  // A product carried to the character's mouth and held there, bite after bite, until eaten.
  void Feed(XMasLive* live, SupermarketItemMukbang* view) {
    const engine::Vector3 mouth = live->Character()->MPoint()->position();
    const engine::Vector2 to{mouth.x, mouth.y - view->Offset().y};
    for (int attempt = 0; attempt < 30 && !view->IsDone(); ++attempt) {
      const engine::Vector2 at = UiDriver::ScreenCenterOf(view->Icon()->gameObject());
      if (view->Item()->HasBox() && !view->IsOpen()) {
        ui.Tap(at);
        harness.Seconds(0.7f);
        continue;
      }
      const int step = view->CurStep();
      ui.Press(at);
      for (int i = 1; i <= 10; ++i) ui.MoveTo(engine::Vector2::Lerp(at, to, i / 10.0f));
      for (float t = 0; t < 4.0f && view->CurStep() == step && !view->IsDone(); t += 1.0f / 60.0f)
        ui.MoveTo(to + engine::Vector2(static_cast<int>(t * 60) % 2 ? 1.0f : 0.0f, 0));
      ui.Release(to);
      harness.Seconds(1.2f);
    }
    ASSERT_TRUE(view->IsDone()) << view->Item()->name();
  }

  // One spin of the gacha by its button; returns the coins it paid (items are checked owned).
  int Spin(XMasGachaPanel* gacha) {
    const int coins = UserData::Instance().GetCoin();
    EXPECT_TRUE(ui.Click(&gacha->_spinBtn->gameObject()));
    EXPECT_TRUE(FramesUntil([gacha] { return gacha->Spinning(); }, 3.0f));
    EXPECT_TRUE(FramesUntil([gacha] { return !gacha->Spinning(); }, 15.0f));
    EXPECT_EQ(gacha->LitIndex(), gacha->TargetIndex());
    harness.Seconds(2.5f);  // the coins' flight or the reward dialog
    int paid = 0;
    if (ClaimRewardPopup* dialog = Ui()->ClaimReward(); Shown(dialog)) {
      EXPECT_TRUE(UserData::Instance().IsOwnedItem(gacha->Reward())) << gacha->Reward();
      EXPECT_TRUE(ui.Click(&dialog->_claimBtn->gameObject()));
      harness.Seconds(1.5f);
    } else {
      paid = std::stoi(gacha->Reward());
    }
    EXPECT_EQ(UserData::Instance().GetCoin(), coins + paid) << gacha->Reward();
    return paid;
  }
};

TEST_F(ChristmasRun, CalendarThenShopPayLiveEndAndGachaToHomeKeptAcrossARestart) {
  // The calendar opens once the remote flag is known; day 1 pays 100 coins.
  ASSERT_TRUE(FramesUntil([] { return Shown(Calendar()); }, 5.0f));
  harness.Seconds(1.0f);
  int coins = UserData::Instance().GetCoin();
  ASSERT_TRUE(ui.Click("Canvas/NoelLoginPopup/Popup/ClaimBtn"));
  harness.Seconds(2.0f);
  coins += 100;
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  EXPECT_TRUE(Calendar()->_slots[0]->IsClaimed());
  EXPECT_FALSE(Calendar()->_claimBtn->interactable());
  ASSERT_TRUE(ui.Click("Canvas/NoelLoginPopup/Popup/HideBtn"));
  harness.Seconds(1.0f);
  EXPECT_FALSE(Shown(Calendar()));
  EXPECT_EQ(UiDriver::Find("Canvas/HomePanel/XMasButtons/NoelLoginBtn/Badge")->activeSelf(), false);

  // The shop: three shelf products and one from the pine-tree machine after a video.
  const int level = GameTrackingEvent::SPMK_LEVEL();
  ASSERT_TRUE(ui.Click("Canvas/HomePanel/XMasButtons/XMasSpmkBtn"));
  XMasSupermarketPanel* shop = Ui()->XMasSupermarketPanel();
  ASSERT_TRUE(FramesUntil([shop] { return Shown(shop); }, 3.0f));
  harness.Seconds(1.0f);
  testsupport::ExpectClearOfBanner("the Christmas shop");
  for (const char* p : {"Snack/chips", "Drink/cola", "Bakery/donut"}) {
    EXPECT_TRUE(ui.Click(std::string(kPage0) + "/" + p)) << p;
    harness.Seconds(0.7f);
  }
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(ui.Click(std::string(kShop) + "/Arrows/Right"));
    harness.Seconds(0.9f);
  }
  ASSERT_TRUE(ui.Click(std::string(kShop) + "/Shelves/Viewport/Content/Page2/Pinetree/PlayBtn"));
  harness.Seconds(2.0f);
  ASSERT_EQ(shop->Basket()->Items().size(), 4u);
  EXPECT_TRUE(SupermarketItemData::IsPinetreeItem(*shop->Basket()->Items().back()));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);  // nothing is paid in the shop

  // The pay screen: every product scanned, Done; X no longer answers.
  ASSERT_TRUE(ui.Click(std::string(kShop) + "/Bottom/DoneBtn"));
  XMasPayPanel* pay = Ui()->Get<XMasPayPanel>();
  ASSERT_TRUE(FramesUntil([pay] { return Shown(pay); }, 3.0f));
  harness.Seconds(1.0f);
  EXPECT_FALSE(Shown(shop));
  EXPECT_EQ(pay->Items().size(), 4u);
  testsupport::ExpectClearOfBanner("the Christmas pay screen");
  PayAtTheMachine(pay);
  harness.Frames(2);
  ui.Click(&pay->_xBtn->gameObject());
  harness.Seconds(0.5f);
  EXPECT_FALSE(Shown(Ui()->AskPopup()));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);

  // The live stream: each product charged its price and paid back with its bonus.
  XMasLive* live = Ui()->Get<XMasLive>();
  ASSERT_TRUE(FramesUntil([live] { return Shown(live); }, 5.0f));
  harness.Seconds(1.0f);
  EXPECT_FALSE(Shown(pay));
  testsupport::ExpectClearOfBanner("the Christmas live stream");
  const GameRewardDataSO* reward = GameManager::Instance()->RewardSO();
  int eaten = 0;
  for (const auto& view : live->_itemMukbangs) {
    if (!view->gameObject().activeSelf()) continue;
    SupermarketItemSO* product = view->Item();
    const int before = UserData::Instance().GetCoin();
    const int change = XMasLive::XMasPayout(*product, reward) - product->GetPrice();
    if (SupermarketItemData::IsPinetreeItem(*product)) {
      EXPECT_EQ(change, reward->CoinLuckyDessert - product->GetPrice());
    }
    Feed(live, view.Get());
    EXPECT_EQ(UserData::Instance().GetCoin(), before + change) << product->name();
    coins += change;
    ++eaten;
  }
  EXPECT_EQ(eaten, 4);

  // The end screen: the stream's photo on its card; no thanks pays the plain reward, then the gacha.
  XMasEndLivePanel* end = Ui()->Get<XMasEndLivePanel>();
  ASSERT_TRUE(FramesUntil([end] { return Shown(end); }, 6.0f));
  harness.Seconds(1.0f);
  EXPECT_EQ(end->Coin(), reward->LiveSupermarketCoin);
  testsupport::ExpectClearOfBanner("the Christmas end screen");
  EXPECT_NE(end->Photo(), nullptr);
  EXPECT_EQ(GameTrackingEvent::SPMK_LEVEL(), level + 1);
  ASSERT_TRUE(ui.Click(&end->_noThankBtn->gameObject()));
  XMasGachaPanel* gacha = Ui()->XMasGachaPanel();
  ASSERT_TRUE(FramesUntil([gacha] { return Shown(gacha); }, 8.0f));
  harness.Seconds(1.0f);
  coins += reward->LiveSupermarketCoin;
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  EXPECT_FALSE(Shown(end));

  // The gacha: the free spin, then one after a video; home.
  testsupport::ExpectClearOfBanner("the pine-tree gacha");
  const int pulls = XMasGachaPanel::PullCount();
  coins += Spin(gacha);
  EXPECT_TRUE(Shown(gacha->_noThanksBtn.Get()));
  EXPECT_TRUE(gacha->_adsIcon->activeSelf());
  coins += Spin(gacha);
  EXPECT_FALSE(Shown(gacha->_spinBtn.Get()));
  EXPECT_EQ(XMasGachaPanel::PullCount(), pulls + 2);
  const std::vector<std::string> owned = UserData::Instance().GetPurchasedItems();
  ASSERT_TRUE(ui.Click(&gacha->_homeBtn->gameObject()));
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 5.0f));
  harness.Seconds(1.0f);
  EXPECT_FALSE(Shown(gacha));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);

  // Everything kept; today's gift stays claimed, so the calendar does not open again.
  RestartGame();
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
  harness.Seconds(3.0f);
  EXPECT_FALSE(Shown(Calendar()));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  EXPECT_EQ(UserData::Instance().GetPurchasedItems(), owned);
  EXPECT_EQ(XMasGachaPanel::PullCount(), pulls + 2);
  EXPECT_EQ(engine::Preferences::GetInt(NoelLoginPopup::NOEL_DAY_CLAIMED), 1);
  EXPECT_EQ(GameTrackingEvent::SPMK_LEVEL(), level + 1);
  EXPECT_TRUE(UiDriver::Find("Canvas/HomePanel/XMasButtons/XMasSpmkBtn")->activeInHierarchy());
}

}  // namespace
