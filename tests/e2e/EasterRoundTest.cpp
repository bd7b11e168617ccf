// On the real scene inside the Easter window, by input from home: the Easter button, a falling-egg
// round started with a heart (the bonus egg bought with a coupon), the basket dragged under the
// falling eggs, the round's reward egg put in the first nest, its hatching skipped and the egg
// paid; a second round whose egg is left waiting in its nest; home. A restart on the same data
// folder keeps the coupons, the hearts, the waiting egg in its nest and what the first egg paid,
// and the kept egg is then hatched and paid. Nothing on the way logs a warning or an error.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "GameRun.h"
#include "ModePlayer.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/UserData.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/events/EasterBuyBuffPopup.h"
#include "game/events/EasterEggOptionAdPopup.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterEventPanel.h"
#include "game/events/EasterRewardLayer.h"
#include "game/events/HatchingPanel.h"
#include "game/events/NestCtrl.h"
#include "game/events/ScreenMiniGame.h"
#include "game/events/ScreenStartGame.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/Popup.h"

namespace {

using engine::testing::UiDriver;

engine::testing::HarnessOptions InsideEaster() {
  engine::testing::HarnessOptions options;
  options.now = std::chrono::system_clock::time_point(std::chrono::seconds(1775383200));  // 2026-04-05 10:00 UTC
  return options;
}

// What the player holds that an egg may pay.
struct Wallet {
  int coins = 0, hearts = 0, coupons = 0;
  std::vector<std::string> items;
  bool operator==(const Wallet&) const = default;
};

class EasterRound : public e2e::GameRun {
 protected:
  EasterRound() : GameRun(InsideEaster()) {}
  void SetUp() override {
    GameRun::SetUp();
    e2e::ModePlayer::ReturningPlayer();
    StartGame();
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
    UserData::Instance().SetExp(100);  // level 2: the Easter button's level
    RestartGame();
    ToHome();
  }
  void ToHome() {
    ASSERT_TRUE(FramesUntil([] { return HomeShown() && Easter() && Easter()->IsLoaded(); }, 8.0f));
    harness.Seconds(1.0f);
    player.CloseDialogs();  // the event's announcement
    ASSERT_TRUE(Popup::ActivePopups().empty());
  }
  static EasterEventCtrl* Easter() { return HolidayEventManager::Instance()->GetEvent<EasterEventCtrl>(); }
  static EasterEventPanel* Panel() { return Ui()->Get<EasterEventPanel>(); }
  static ScreenStartGame* Start() { return Panel()->ScreenStartGame(); }
  static HatchingPanel* Hatching() { return Ui()->Get<HatchingPanel>(); }
  static NestCtrl* Nest(int i) { return Hatching()->_nests[static_cast<std::size_t>(i)].Get(); }
  static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  static Wallet Held() {
    return {UserData::Instance().GetCoin(), Easter()->GetHeartAmount(), Easter()->GetCouponAmount(),
            UserData::Instance().GetPurchasedItems()};
  }
  static std::string Text(const std::string& path) {
    return UiDriver::Find(path)->GetComponent<engine::Text>()->text();
  }
  nlohmann::json Saved() {
    engine::ReadResult r = engine::Files::ReadAllText(harness.dataDir() / "SaveLocal" / "UserEasterEvent.json");
    return r.ok() ? nlohmann::json::parse(r.text, nullptr, false) : nlohmann::json();
  }

  static bool Reachable(engine::Component* c) { return e2e::ModePlayer::Reachable(c); }
  // A tap on the button once it is drawn on top and answers.
  bool Tap(engine::Button* button, float seconds = 5.0f) {
    return button && FramesUntil([button] { return Reachable(button) && button->IsInteractable(); }, seconds) &&
           ui.Click(&button->gameObject());
  }
  bool StartScreenShown() {
    return FramesUntil(
        [] { return Shown(Start()) && Reachable(Start()->_startBtn.Get()) && Start()->_startBtn->IsInteractable(); },
        8.0f);
  }
  bool HatchingShown() {
    return FramesUntil([] { return Shown(Hatching()) && Reachable(Hatching()->_eggCatchBtn.Get()); }, 8.0f);
  }

  // From the start screen: a round started for a heart, the bonus egg bought with a coupon or
  // declined, the basket dragged under the eggs, and the won egg announced.
  void PlayRound(bool bonusForACoupon) {
    const Wallet before = Held();
    ASSERT_TRUE(Tap(Start()->_startBtn.Get()));
    EXPECT_EQ(Easter()->GetHeartAmount(), before.hearts - 1);
    auto* bonus = Ui()->Get<EasterBuyBuffPopup>();
    ASSERT_TRUE(Tap(bonusForACoupon ? bonus->_useBtn.Get() : bonus->HideBtn()));
    EXPECT_EQ(Easter()->GetCouponAmount(), before.coupons - (bonusForACoupon ? 1 : 0));
    ASSERT_TRUE(player.CatchEggs());
    EXPECT_TRUE(Shown(Ui()->Get<EasterRewardLayer>()));
  }
  // The waiting egg in the nest hatched at once: for a coupon when the player has one, else
  // after a video.
  void SkipHatching(int nest) {
    ASSERT_TRUE(ui.Click(&Nest(nest)->gameObject()));
    auto* options = Ui()->Get<EasterEggOptionAdPopup>();
    ASSERT_TRUE(FramesUntil([options] { return Reachable(options->HideBtn()); }, 3.0f));
    const int coupons = Easter()->GetCouponAmount();
    EXPECT_EQ(options->_couponObj->activeInHierarchy(), coupons > 0);
    EXPECT_EQ(options->_adsObj->activeInHierarchy(), coupons == 0);
    ASSERT_TRUE(Tap(coupons > 0 ? options->_couponBtn.Get() : options->_watchAdBtn.Get()));
    ASSERT_TRUE(FramesUntil([options, nest] { return !Shown(options) && Nest(nest)->IsCompleteHatch(); }, 4.0f));
    EXPECT_EQ(Easter()->GetCouponAmount(), coupons > 0 ? coupons - 1 : 0);
    EXPECT_TRUE(Easter()->GetEggs().front().IsHatchingSkipped());
  }
  // The hatched egg pressed: paid once, out of the record and its nest; the reward claimed.
  // Returns what the egg paid into.
  std::string OpenHatched(int nest) {
    const Wallet before = Held();
    const std::size_t eggs = Easter()->GetEggs().size();
    EXPECT_TRUE(ui.Click(&Nest(nest)->gameObject()));
    ClaimRewardPopup* claim = Ui()->ClaimReward();
    EXPECT_TRUE(FramesUntil([claim] { return Shown(claim); }, 4.0f));
    EXPECT_EQ(Easter()->GetEggs().size(), eggs - 1);
    EXPECT_FALSE(Nest(nest)->GetUserEasterEgg());
    const Wallet after = Held();
    std::string paid;
    if (after.coins > before.coins) paid += "coins";
    if (after.hearts > before.hearts) paid += "heart";
    if (after.coupons > before.coupons) paid += "coupon";
    if (after.items.size() > before.items.size()) paid += "item";
    EXPECT_TRUE(paid == "coins" || paid == "heart" || paid == "coupon" || paid == "item") << paid;
    EXPECT_TRUE(Tap(claim->_claimBtn.Get()));
    EXPECT_TRUE(FramesUntil([claim] { return !Shown(claim); }, 5.0f));
    harness.Seconds(2.0f);  // the coins' flight
    EXPECT_EQ(Held(), after) << "paid once";
    return paid;
  }
  // From the hatching screen home through the start screen's close button.
  void LeaveToHome() {
    ASSERT_TRUE(Tap(Hatching()->_eggCatchBtn.Get()));
    ASSERT_TRUE(StartScreenShown());
    ASSERT_TRUE(Tap(Start()->_xBtn.Get()));
    ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 8.0f));
    harness.Seconds(1.0f);
    EXPECT_FALSE(Shown(Panel()));
    EXPECT_FALSE(Shown(Hatching()));
  }

  e2e::ModePlayer player{harness, ui, 20260405};
};

TEST_F(EasterRound, AnEggWonWithAHeartHatchesInItsNestAndPaysAndTheNestsAndWalletAreKeptAcrossARestart) {
  const Wallet start = Held();
  EXPECT_EQ(start.hearts, 3) << "the day's hearts";
  EXPECT_EQ(start.coupons, 2);

  // The first round: its egg, the one its count reached, in the first nest.
  ASSERT_TRUE(ui.Click("Canvas/HomePanel/EasterEventBtn"));
  ASSERT_TRUE(StartScreenShown());
  EXPECT_EQ(Text("Canvas/EasterEventPanel/StartScreen/Content/HeartBar/HeartTxt"), "3");
  EXPECT_EQ(Text("Canvas/EasterEventPanel/StartScreen/Content/CouponBar/CouponTxt"), "2");
  PlayRound(true);
  const int caught = Panel()->_characterBasketCtrl->CurrentEggCount();
  EXPECT_GT(caught, 0) << "eggs caught by the dragged basket";
  ASSERT_EQ(Easter()->GetEggs().size(), 1u);
  const UserEasterEgg first = Easter()->GetEggs().front();
  EXPECT_EQ(first.NestIndex, 0);
  const std::string step = Panel()->ScreenMiniGame()->_processRewardCtrl->GetRewardReached()->RewardId;
  EXPECT_EQ(first.Egg.substr(0, first.Egg.find('|')), step.substr(0, step.find('|'))) << caught << " eggs";
  EXPECT_TRUE(FramesUntil([&] { return Saved()["Eggs"].size() == 1 && Saved()["Eggs"][0]["Egg"] == first.Egg; }, 2.0f));

  // The layer leads to the nests; the egg waits, is hatched at once and paid.
  ASSERT_TRUE(Tap(Ui()->Get<EasterRewardLayer>()->_toHatchingBtn.Get()));
  ASSERT_TRUE(HatchingShown());
  EXPECT_FALSE(Shown(Panel()));
  ASSERT_TRUE(Nest(0)->GetUserEasterEgg());
  EXPECT_EQ(Nest(0)->GetUserEasterEgg()->Egg, first.Egg);
  EXPECT_FALSE(Nest(0)->IsCompleteHatch());
  SkipHatching(0);
  const std::string paid = OpenHatched(0);
  EXPECT_TRUE(Easter()->GetEggs().empty());

  // The second round, from the nests; its egg is left waiting in the first nest again.
  ASSERT_TRUE(Tap(Hatching()->_eggCatchBtn.Get()));
  ASSERT_TRUE(StartScreenShown());
  PlayRound(false);
  ASSERT_EQ(Easter()->GetEggs().size(), 1u);
  const UserEasterEgg second = Easter()->GetEggs().front();
  EXPECT_EQ(second.NestIndex, 0);
  ASSERT_TRUE(Tap(Ui()->Get<EasterRewardLayer>()->_toHatchingBtn.Get()));
  ASSERT_TRUE(HatchingShown());
  EXPECT_EQ(Nest(0)->GetUserEasterEgg()->TakeAt, second.TakeAt);
  LeaveToHome();
  const Wallet kept = Held();
  EXPECT_EQ(kept.hearts, start.hearts - 2 + (paid == "heart" ? 1 : 0));

  // A restart the same day: no refill, the wallet, the first egg's payment and the nest kept.
  RestartGame();
  ToHome();
  EXPECT_EQ(Held(), kept);
  ASSERT_EQ(Easter()->GetEggs().size(), 1u);
  EXPECT_EQ(Easter()->GetEggs().front().Egg, second.Egg);
  EXPECT_EQ(Easter()->GetEggs().front().TakeAt, second.TakeAt);
  EXPECT_EQ(Easter()->GetEggs().front().NestIndex, 0);

  // By input: the start screen shows the kept hearts, its nests the kept egg, hatched and paid.
  ASSERT_TRUE(ui.Click("Canvas/HomePanel/EasterEventBtn"));
  ASSERT_TRUE(StartScreenShown());
  EXPECT_EQ(Text("Canvas/EasterEventPanel/StartScreen/Content/HeartBar/HeartTxt"), std::to_string(kept.hearts));
  ASSERT_TRUE(Tap(Start()->_hatchingBtn.Get()));
  ASSERT_TRUE(HatchingShown());
  ASSERT_TRUE(Nest(0)->GetUserEasterEgg());
  EXPECT_EQ(Nest(0)->GetUserEasterEgg()->Egg, second.Egg);
  if (!Nest(0)->IsCompleteHatch()) SkipHatching(0);
  OpenHatched(0);
  EXPECT_TRUE(FramesUntil([&] { return Saved()["Eggs"].empty(); }, 2.0f));
  LeaveToHome();

  // Nothing went wrong on the way (the coins an egg pays fly to the nests' coin bar); the test's
  // servers (".invalid" hosts) cannot be reached, which is not the play's doing.
  for (engine::LogLevel level : {engine::LogLevel::Warning, engine::LogLevel::Error})
    for (const std::string& text : harness.log().Texts(level))
      if (text.find(".invalid") == std::string::npos) ADD_FAILURE() << text;
}

}  // namespace
