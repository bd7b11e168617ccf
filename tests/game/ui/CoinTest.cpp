// Coin bar and flying coins: counting, the registry, the flight's stagger, label, callbacks,
// sounds and haptics.
#include <gtest/gtest.h>

#include <vector>

#include "UiFoundationFixture.h"
#include "engine/io/Resources.h"
#include "engine/media/Vibration.h"
#include "engine/ui/Text.h"
#include "game/core/UserData.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/CoinBarCtrl.h"

namespace {

using engine::GameObject;

// Covers the path of a coin reward on screen: a bar counts its displayed amount up or down, and a
// controller sends pooled coins flying and reports their arrivals. Both helpers wire their
// component on an inactive object; a bar is then activated, which registers it, while a claim
// controller stays off until PlayAnim switches it on. The tests advance frames and compare texts,
// active flags, sounds and pulses with the expected times.
class Coins : public uifound::UiFoundationTest {
 protected:
  CoinBarCtrl* MakeBar(const char* name, bool fromData = true) {
    auto* go = &uifound::AddRect(canvasObject, name)->gameObject();
    go->SetActive(false);
    auto* bar = go->AddComponent<CoinBarCtrl>();
    bar->_coinTxt = uifound::AddRect(go, "Txt")->gameObject().AddComponent<engine::Text>();
    // Has to be set before activation, when the bar takes its starting amount from the user's
    // data.
    bar->_loadCoinFromData = fromData;
    go->SetActive(true);
    return bar;
  }
  // An inactive controller with a pool of n coins flying 0.5 s each.
  ClaimCoinCtrl* MakeClaim(int n) {
    auto* go = &uifound::AddRect(canvasObject, "ClaimCoin", {1080, 1920})->gameObject();
    go->SetActive(false);
    auto* overlay = go->AddComponent<engine::Image>();
    auto* holder = uifound::AddRect(go, "Holder");
    for (int i = 0; i < n; ++i) {
      auto* coin = uifound::AddRect(&holder->gameObject(), "Coin" + std::to_string(i), {40, 40}, {i * 10.0f, 0});
      // Pooled coins wait inactive, so a coin's active flag tells that it has popped.
      coin->gameObject().SetActive(false);
      coin->gameObject().AddComponent<CoinAnim>()->_timeMove = 0.5f;
      // Kept in pool order, which is also the order in which the coins pop.
      coins.push_back(&coin->gameObject());
    }
    auto* claim = go->AddComponent<ClaimCoinCtrl>();
    claim->_overlay = overlay;
    claim->_holder = holder;
    claim->_coinTxt = uifound::AddRect(go, "Label")->gameObject().AddComponent<engine::Text>();
    claim->_claimSound = engine::Resources::Load<engine::AudioClip>("Audio/Sounds/coin");
    return claim;
  }
  std::vector<GameObject*> coins;
};

TEST_F(Coins, TheBarCountsUpAndDownAndNeverShowsLessThanZero) {
  UserData::Instance().SetCoin(1000);
  CoinBarCtrl* bar = MakeBar("Bar");
  EXPECT_EQ(bar->CurrentCoin(), 1000);
  EXPECT_EQ(bar->_coinTxt->text(), "1000");
  bar->AddCoin(250, CoinBarCtrl::DEFAULT_TIME);
  // Partway through the count the bar shows a value in between; 0.75 s after the call it has
  // arrived.
  harness.Seconds(0.35f);
  EXPECT_GT(bar->CurrentCoin(), 1000);
  EXPECT_LT(bar->CurrentCoin(), 1250);
  harness.Seconds(0.4f);
  EXPECT_EQ(bar->CurrentCoin(), 1250);
  bar->TakeCoin(300, 0);
  // Even a change with time 0 reaches the display with the next frame, not within the call.
  harness.Frame();
  EXPECT_EQ(bar->CurrentCoin(), 950);
  // A negative amount is allowed and counts down: 950 - 50 = 900.
  bar->AddCoin(-50, 0);
  harness.Frame();
  EXPECT_EQ(bar->CurrentCoin(), 900);
  bar->TakeCoin(5000, 0);
  harness.Frame();
  EXPECT_EQ(bar->CurrentCoin(), 0);
  EXPECT_EQ(UserData::Instance().GetCoin(), 1000);  // display only
  // A large amount is shortened, whereas 1000 above was written out in full.
  bar->SetCoinTxt(1500000);
  EXPECT_EQ(bar->_coinTxt->text(), "1.5M");
}

// The search goes by registration order and passes over inactive bars, so b is found only while a
// is off.
TEST_F(Coins, TheRegistryKeepsFirstEnablingOrderAndFindsTheBarOnScreen) {
  CoinBarCtrl* a = MakeBar("A", false);
  CoinBarCtrl* b = MakeBar("B", false);
  EXPECT_EQ(CoinBarCtrl::GetActiveCoinBar(), a);
  a->gameObject().SetActive(false);
  EXPECT_EQ(CoinBarCtrl::GetActiveCoinBar(), b);
  a->gameObject().SetActive(true);
  EXPECT_EQ(CoinBarCtrl::GetActiveCoinBars(), (std::vector<CoinBarCtrl*>{a, b}));  // a kept its place
  b->gameObject().SetActive(false);
  a->gameObject().SetActive(false);
  EXPECT_EQ(CoinBarCtrl::GetActiveCoinBar(), nullptr);
  // Disabling a bar leaves it in the registry; only its destruction removes it.
  EXPECT_EQ(CoinBarCtrl::COIN_BARS().size(), 2u);
  engine::DestroyImmediate(&a->gameObject());
  EXPECT_EQ(CoinBarCtrl::COIN_BARS().size(), 1u);
}

// Coin i pops at i × 0.1 s, waits another 0.1 s and flies 0.5 s. The first lands at 0.1 + 0.5 =
// 0.6 s and the third at 0.2 + 0.1 + 0.5 = 0.8 s.
TEST_F(Coins, CoinsPopApartFlyAndReportTheFirstAndLastArrivalWithSoundAndHaptics) {
  engine::Vibration::SetMobilePlatform(true);
  auto* rec = engine::Vibration::Recorder();
  ASSERT_NE(rec, nullptr);
  ClaimCoinCtrl* claim = MakeClaim(3);
  std::vector<std::pair<const char*, float>> events;
  float t = 0;
  claim->PlayAnim(
      {300, 400, 0}, {900, 1800, 0}, 100000, true, true,
      [&] {
        events.push_back({"first", t});
      },
      [&] {
        events.push_back({"done", t});
      });
  EXPECT_TRUE(claim->gameObject().activeSelf());
  EXPECT_TRUE(claim->_overlay->raycastTarget());
  EXPECT_EQ(claim->_coinTxt->text(), "+100000");
  EXPECT_TRUE(coins[0]->activeSelf());  // the first coin pops at the call
  EXPECT_FALSE(coins[1]->activeSelf());
  float second = -1;
  while (t < 2.0f) {
    harness.Frame();
    // Advanced after the frame, so a callback that runs inside it records the time before that
    // frame. The tolerance of about two frames allows for this.
    t += 1.0f / 60.0f;
    if (second < 0 && coins[1]->activeSelf()) second = t;
  }
  EXPECT_NEAR(second, 0.1f, 0.02f);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_STREQ(events[0].first, "first");
  EXPECT_NEAR(events[0].second, 0.6f, 0.035f);  // 0.1 s + the flight
  EXPECT_STREQ(events[1].first, "done");
  EXPECT_NEAR(events[1].second, 0.8f, 0.035f);  // 3 × 0.1 s + the flight
  EXPECT_FALSE(claim->gameObject().activeSelf());
  EXPECT_EQ(Plays("coin"), 3);
  EXPECT_EQ(rec->pulses.size(), 3u);

  audio->SetVibration(false);
  // A second flight reuses the same pool. It also shows that null callbacks are accepted and that
  // the label and the touch blocking can each be left out.
  claim->PlayAnim({}, {}, 1, false, false, nullptr, nullptr);
  EXPECT_FALSE(claim->_coinTxt->gameObject().activeSelf());
  EXPECT_FALSE(claim->_overlay->raycastTarget());
  harness.Seconds(1.0f);
  EXPECT_EQ(rec->pulses.size(), 3u);  // no pulse while vibration is off
  // Turning vibration off leaves the sound alone: three more coins make six plays in total.
  EXPECT_EQ(Plays("coin"), 6);
}

// The first pop belongs to the call itself, but the later pops and the flight wait for scaled
// time, which does not pass here.
TEST_F(Coins, AtTimeScaleZeroOnlyTheFirstCoinPops) {
  ClaimCoinCtrl* claim = MakeClaim(3);
  engine::Time::SetTimeScale(0);
  int arrivals = 0;
  claim->PlayAnim(
      {}, {500, 500, 0}, 5, true, true, [&] { ++arrivals; }, nullptr);
  harness.Seconds(1.0f);
  EXPECT_TRUE(coins[0]->activeSelf());
  EXPECT_FALSE(coins[1]->activeSelf());
  EXPECT_EQ(arrivals, 0);
}

// With no coin to wait for, the whole sequence ends inside the call: first arrival, then
// completion, with the controller switched off again and no frame played.
TEST_F(Coins, AnEmptyPoolRunsBothCallbacksAtOnceAndLetsTouchesThrough) {
  ClaimCoinCtrl* claim = MakeClaim(0);
  std::vector<std::string> order;
  claim->PlayAnim(
      {}, {}, 10, true, true, [&] { order.push_back("first"); }, [&] { order.push_back("done"); });
  EXPECT_EQ(order, (std::vector<std::string>{"first", "done"}));
  EXPECT_FALSE(claim->_overlay->raycastTarget());
  EXPECT_FALSE(claim->gameObject().activeSelf());
}

}  // namespace
