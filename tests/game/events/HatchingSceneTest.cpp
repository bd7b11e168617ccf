// The hatching screen on the real scene in the Easter window: nests rebuilt from the record,
// countdowns from the saved time, a hatched egg paid (the fallback when nothing can be paid)
// before it leaves the record, the skip by coupon or video, throwing an egg away, the
// out-of-slot answer, the won-egg overlay, and the ways between the nests and the start screen
// kept clear of the bottom banner.
#include <gtest/gtest.h>

#include "../../support/BannerClearance.h"

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/AdMediation.h"
#include "engine/testing/Harness.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/EasterEggSO.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/LevelUtils.h"
#include "game/core/ResourceManager.h"
#include "game/core/TimeFormat.h"
#include "game/core/UserData.h"
#include "game/events/EasterEggOptionAdPopup.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterOutOfSlotPopup.h"
#include "game/events/EasterRewardLayer.h"
#include "game/events/HatchingPanel.h"
#include "game/events/NestCtrl.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIManager.h"

namespace {

using engine::LogLevel;
using engine::testing::UiDriver;

constexpr int64_t kApril5At3Utc = 1775358000;  // 2026-04-05 03:00 UTC, inside the Easter window

// The seven-hour offset puts local time at 10:00 on the same date, so the UTC day and the local
// day agree.
engine::testing::HarnessOptions InEaster() {
  engine::testing::HarnessOptions options;
  options.now = std::chrono::system_clock::time_point(std::chrono::seconds(kApril5At3Utc));
  options.utcOffsetSeconds = 7 * 3600;
  return options;
}

// The index counts from zero and matches the one NestAt takes, so a test can check a nest's
// objects and its controller side by side.
std::string Nest(int i) { return "Canvas/HatchingPanel/Nests/Nest" + std::to_string(i); }
// True needs the object and all its parents to be active. A path that finds nothing also gives
// false, so a false result does not show that the object exists.
bool Active(const std::string& path) {
  engine::GameObject* o = UiDriver::Find(path);
  return o && o->activeInHierarchy();
}
// Builds the saved start time of an egg laid this many seconds ago. It is measured from the clock
// at the moment of the call, so time the test runs afterwards adds to the egg's age.
std::string AgoText(double seconds) { return TimeFormat::ToIso8601(engine::DateTime::Now().AddSeconds(-seconds)); }

class HatchingScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scripted video closes well within the 1.5 seconds Tap waits, so its outcome is settled
    // when Tap returns.
    engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2;
    // These flags are stored before the scene loads, so start-up already finds them set and the
    // popups and tutorial they belong to stay out of the way of the presses.
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
    game::RegisterGameTypes();
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
    harness.Seconds(3.5f);
    // The event controller exists only once the scene is running. A fatal failure in SetUp keeps
    // the test body from running, so the tests use this pointer without checking it again.
    easter = HolidayEventManager::Instance()->GetEvent<EasterEventCtrl>();
    ASSERT_NE(easter, nullptr);
    ASSERT_TRUE(harness.FramesUntil([this] { return easter->IsLoaded(); }, 5.0f));
  }
  NestCtrl* NestAt(int i) {
    return UIManager::Instance()->Get<HatchingPanel>()->_nests[static_cast<std::size_t>(i)].Get();
  }
  // Eggs have to be in the record before this call, because showing the panel is what fills the
  // nests from it. The wait also ages waiting eggs by about 1.5 seconds.
  void OpenHatching() {
    UIManager::Instance()->ShowHatchingPanel();
    harness.Seconds(1.5f);
    ASSERT_TRUE(Active("Canvas/HatchingPanel"));
  }
  // The rank's rewards replaced for this run (the loaded asset is shared).
  static EasterEggSO* Rank(const char* name, std::vector<RateRewardItem> rewards) {
    EasterEggSO* so = ResourceManager::Instance().LoadSo<EasterEggSO>(name, false);
    so->Rewards = std::move(rewards);
    return so;
  }
  // The result says whether the click landed, not whether anything came of it: a press on an empty
  // nest still returns true. The wait runs either way, so popups have settled before the next
  // check.
  bool Tap(const std::string& path) {
    bool hit = ui.Click(path);
    harness.Seconds(1.5f);
    return hit;
  }
  void CloseClaim() {
    Tap("Canvas/ClaimRewardPopup/Popup/ClaimBtn");
    harness.Seconds(2.0f);  // the coins' flight
  }

  // The clock is set as the harness is built, before SetUp loads the scene, so the Easter event
  // starts inside its window.
  engine::testing::Harness harness{InEaster()};
  UiDriver ui;
  EasterEventCtrl* easter = nullptr;
};

TEST_F(HatchingScene, NestsShowTheirEggsWithCountdownsFromTheSavedTime) {
  // An egg is given as rank and skin, its saved time and its nest index. AddEgg replaces the -1
  // with a free nest, so these three land in nests 0, 1 and 2 in the order they are added.
  easter->AddEgg({"Diamond|diamond", AgoText(600), -1});            // 3600 s to hatch
  easter->AddEgg({"normal|egg3", AgoText(57), -1});                 // the rank written in lower case, 60 s
  easter->AddEgg({"gold|gold", AgoText(7200), -1});                 // hatched while the game was closed
  // Pushing straight into the record skips the nest assignment, so the index stays -1. The panel
  // has to log this egg and carry on with the others.
  easter->GetEggs().push_back({"silver|silver", AgoText(10), -1});  // in no nest
  OpenHatching();
  EXPECT_TRUE(harness.log().Contains(LogLevel::Info, "egg nest index is invalid."));

  NestCtrl* diamond = NestAt(0);
  ASSERT_TRUE(diamond->GetUserEasterEgg());
  EXPECT_FALSE(diamond->IsCompleteHatch());
  // Opening the screen has already taken time, so the nest is set up again for an exact reading:
  // 3600 - 600 leaves 3000 seconds, shown as 50m 0s. The bar shows the share still to wait, 3000 /
  // 3600 = 5/6.
  diamond->Init({"Diamond|diamond", AgoText(600), 0});  // set up again at exactly ten minutes
  EXPECT_EQ(UiDriver::Find(Nest(0) + "/Time/Time")->GetComponent<engine::Text>()->text(), "50m 0s");
  EXPECT_NEAR(diamond->_timeProcess->m_Fill->fillAmount(), 5.0f / 6.0f, 1e-4f);

  NestCtrl* normal = NestAt(1);
  ASSERT_NE(normal->EggSo(), nullptr);
  EXPECT_EQ(normal->EggSo()->name(), "Normal");  // found whatever the case of the rank
  EXPECT_FALSE(normal->IsCompleteHatch());
  EXPECT_FALSE(Active(Nest(1) + "/Time/Done"));
  EXPECT_TRUE(NestAt(2)->IsCompleteHatch());
  EXPECT_TRUE(Active(Nest(2) + "/Time/Done"));
  EXPECT_FALSE(Active(Nest(2) + "/Time/Fill"));
  for (int i = 3; i < 9; ++i) EXPECT_FALSE(Active(Nest(i) + "/Egg")) << i;

  // The egg was 57 seconds old when added and about 58.5 once the screen had opened. Three more
  // seconds carry it past 60, and the nest has to notice this by itself, without being opened
  // again.
  harness.Seconds(3.0f);  // the normal egg's time runs out while the screen is shown
  EXPECT_TRUE(normal->IsCompleteHatch());
  EXPECT_TRUE(Active(Nest(1) + "/Time/Done"));
  EXPECT_FALSE(Active(Nest(1) + "/Time/Fill"));
}

// One reward table for the normal rank and what a single payment from it should change. Coins,
// hearts and coupons are differences from the balances before the press, not totals.
struct PayCase {
  const char* name;
  std::vector<RateRewardItem> rewards;
  const char* owned;  // an item the player already has, or ""
  int coins;          // coins added (-1: any of 100, 150, 200)
  int hearts;
  int coupons;
  const char* granted;  // an item granted, or ""
  bool contentError;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class HatchingPay : public HatchingScene, public ::testing::WithParamInterface<PayCase> {};

TEST_P(HatchingPay, AHatchedEggPaysOnceThenLeavesTheRecordAndItsNest) {
  const PayCase& c = GetParam();
  // The rewards are replaced before the egg is pressed, since the press draws from this table.
  Rank("Normal", c.rewards);
  if (*c.owned) UserData::Instance().AddItem(c.owned);
  easter->AddEgg({"normal|egg1", "", -1});
  OpenHatching();
  // Balances are read after the screen has opened and just before the press, so the differences
  // below hold the payment alone.
  const int coins = UserData::Instance().GetCoin();
  const int hearts = easter->GetHeartAmount();
  const int coupons = easter->GetCouponAmount();

  ASSERT_TRUE(Tap(Nest(0)));
  EXPECT_TRUE(Active("Canvas/ClaimRewardPopup"));
  // The coins are counted while the claim popup is still open: the press on the nest pays, and the
  // popup only shows the result. The last check confirms that closing it adds nothing.
  const int paid = UserData::Instance().GetCoin() - coins;
  if (c.coins < 0) {
    EXPECT_TRUE(paid == 100 || paid == 150 || paid == 200) << paid;
  } else {
    EXPECT_EQ(paid, c.coins);
  }
  EXPECT_EQ(easter->GetHeartAmount() - hearts, c.hearts);
  EXPECT_EQ(easter->GetCouponAmount() - coupons, c.coupons);
  if (*c.granted) {
    EXPECT_TRUE(UserData::Instance().IsOwnedItem(c.granted));
  }
  // An error is expected only for a reward text that cannot be read. Falling back because nothing
  // is eligible is a normal outcome and has to stay silent.
  EXPECT_EQ(harness.log().ContainsSubstring(LogLevel::Error, "paying"), c.contentError);
  EXPECT_TRUE(easter->GetEggs().empty());
  EXPECT_FALSE(NestAt(0)->GetUserEasterEgg());
  EXPECT_FALSE(Active(Nest(0) + "/Egg"));

  // The claim popup is closed first, so that the second press reaches the nest and a popup still
  // open from the first is not taken for a new one.
  CloseClaim();
  ASSERT_TRUE(Tap(Nest(0)));  // an empty nest ignores presses
  EXPECT_FALSE(Active("Canvas/ClaimRewardPopup"));
  EXPECT_FALSE(Active("Canvas/EasterEggOptionAdPopup"));
  EXPECT_EQ(UserData::Instance().GetCoin() - coins, paid);
}

RateRewardItem R(float rate, const char* reward) { return RateRewardItem{rate, {reward}}; }

// The coin range runs from 100 to 200 in steps of 50, giving 100, 150 or 200. With weights 1000
// and 1, a draw that did not leave out the owned skin would reach the heart about once in 1001
// tries, so that case hardly passes by luck. The last two cases both pay the fallback of 50, but
// only the malformed one logs an error.
INSTANTIATE_TEST_SUITE_P(
    Rewards, HatchingPay,
    ::testing::Values(PayCase{"CoinRange", {R(1, "coin.100.200.50")}, "", -1, 0, 0, "", false},
                      PayCase{"Heart", {R(1, "heart")}, "", 0, 1, 0, "", false},
                      PayCase{"Coupon", {R(1, "coupon")}, "", 0, 0, 1, "", false},
                      PayCase{"PlainCoins", {R(1, "75")}, "", 75, 0, 0, "", false},
                      PayCase{"UnownedSkin", {R(1, "skin12")}, "", 0, 0, 0, "skin12", false},
                      // An owned skin is never drawn, however heavy its weight.
                      PayCase{"OwnedSkinSkipped", {R(1000, "skin12"), R(1, "heart")}, "skin12", 0, 1, 0, "", false},
                      PayCase{"NothingEligible", {R(1, "skin12")}, "skin12", 50, 0, 0, "", false},
                      PayCase{"MalformedCoins", {R(1, "coin.50")}, "", 50, 0, 0, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HatchingScene, AWaitingEggIsSkippedForACouponWhenThePlayerHasOne) {
  easter->SetCoupon(3);
  // A diamond egg takes 3600 seconds, so at an age of 60 it is still waiting and the press opens
  // the options instead of paying.
  easter->AddEgg({"diamond|diamond", AgoText(60), -1});
  OpenHatching();
  ASSERT_TRUE(Tap(Nest(0)));
  ASSERT_TRUE(Active("Canvas/EasterEggOptionAdPopup"));
  EXPECT_TRUE(Active("Canvas/EasterEggOptionAdPopup/Popup/Coupon"));
  EXPECT_FALSE(Active("Canvas/EasterEggOptionAdPopup/Popup/Ads"));

  ASSERT_TRUE(Tap("Canvas/EasterEggOptionAdPopup/Popup/Coupon/CouponBtn"));
  EXPECT_FALSE(Active("Canvas/EasterEggOptionAdPopup"));
  EXPECT_EQ(easter->GetCouponAmount(), 2);
  // The skip has to reach both the saved record and the nest on screen, which shows the egg as
  // done without the panel being reopened.
  EXPECT_TRUE(easter->GetEggs().front().IsHatchingSkipped());
  EXPECT_TRUE(NestAt(0)->IsCompleteHatch());
  EXPECT_TRUE(Active(Nest(0) + "/Time/Done"));
}

TEST_F(HatchingScene, WithoutCouponsOnlyTheVideoIsOfferedAndOnlyAWatchedVideoSkips) {
  easter->SetCoupon(0);
  easter->AddEgg({"diamond|diamond", AgoText(60), -1});
  OpenHatching();
  ASSERT_TRUE(Tap(Nest(0)));
  EXPECT_TRUE(Active("Canvas/EasterEggOptionAdPopup/Popup/Ads"));
  EXPECT_FALSE(Active("Canvas/EasterEggOptionAdPopup/Popup/Coupon"));

  // This refers to the shared ad script itself, so each change applies to the next video shown.
  auto& script = engine::sdk::AdMediation::Instance().rewarded.script;
  script.rewardEarned = false;
  ASSERT_TRUE(Tap("Canvas/EasterEggOptionAdPopup/Popup/Ads/WatchAdBtn"));
  // A video that earns nothing leaves the popup open and the egg waiting, so the same button can
  // be pressed again below.
  EXPECT_TRUE(Active("Canvas/EasterEggOptionAdPopup"));
  EXPECT_FALSE(easter->GetEggs().front().IsHatchingSkipped());

  script.rewardEarned = true;
  ASSERT_TRUE(Tap("Canvas/EasterEggOptionAdPopup/Popup/Ads/WatchAdBtn"));
  EXPECT_FALSE(Active("Canvas/EasterEggOptionAdPopup"));
  EXPECT_TRUE(easter->GetEggs().front().IsHatchingSkipped());
  EXPECT_TRUE(NestAt(0)->IsCompleteHatch());
}

TEST_F(HatchingScene, AWaitingEggThrownAwayAfterTheQuestionLeavesItsNest) {
  easter->AddEgg({"silver|silver", AgoText(60), -1});
  OpenHatching();
  ASSERT_TRUE(Tap(Nest(0)));
  ASSERT_TRUE(Tap("Canvas/EasterEggOptionAdPopup/Popup/RemoveBtn"));
  ASSERT_TRUE(Active("Canvas/AskPopup"));
  // Refusing closes the question but not the options beneath it, which lets the second attempt
  // start from the remove button again.
  ASSERT_TRUE(Tap("Canvas/AskPopup/Popup/HideBtn"));  // no: the egg stays
  EXPECT_EQ(easter->GetEggs().size(), 1u);
  EXPECT_TRUE(Active("Canvas/EasterEggOptionAdPopup"));

  ASSERT_TRUE(Tap("Canvas/EasterEggOptionAdPopup/Popup/RemoveBtn"));
  ASSERT_TRUE(Tap("Canvas/AskPopup/Popup/OkBtn"));
  // Agreeing has to clear the egg in three places: the record, the nest's own data and the picture
  // in the nest.
  EXPECT_TRUE(easter->GetEggs().empty());
  EXPECT_FALSE(NestAt(0)->GetUserEasterEgg());
  EXPECT_FALSE(Active(Nest(0) + "/Egg"));
  EXPECT_FALSE(Active("Canvas/EasterEggOptionAdPopup"));
}

TEST_F(HatchingScene, TheOutOfSlotPopupAnswersOnceTrueFromItsButtonFalseOtherwise) {
  auto* popup = UIManager::Instance()->Get<EasterOutOfSlotPopup>();
  // Every answer is appended, so a callback that ran twice, or the first one running again during
  // the second showing, would appear as an extra entry.
  std::vector<bool> answers;
  popup->ShowPopup([&](bool go) { answers.push_back(go); });
  harness.Seconds(1.0f);
  ASSERT_TRUE(Tap("Canvas/EasterOutOfSlotPopup/Popup/GoBtn"));
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(Active("Canvas/EasterOutOfSlotPopup"));

  popup->ShowPopup([&](bool go) { answers.push_back(go); });
  harness.Seconds(1.0f);
  ASSERT_TRUE(Tap("Canvas/EasterOutOfSlotPopup/Popup/HideBtn"));
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(HatchingScene, TheWonEggOverlayNamesTheEggAndLeadsToTheNests) {
  auto* layer = UIManager::Instance()->Get<EasterRewardLayer>();
  // The text names the egg's rank, not its skin, so egg2 reads as Normal. The layer is shown again
  // without being closed in between, and each call has to replace the text at once.
  for (auto [skin, shown] : {std::pair{"egg2", "Normal"}, std::pair{"gold", "Gold"}, std::pair{"diamond", "Diamond"}}) {
    layer->ShowLayer(skin);
    EXPECT_EQ(layer->_hatchingTxt->text(), std::string("You won a ") + shown + " egg!");
  }
  harness.Seconds(0.5f);
  ASSERT_TRUE(Tap("Canvas/EasterRewardLayer/ToHatchingBtn"));
  EXPECT_TRUE(Active("Canvas/HatchingPanel"));
  EXPECT_FALSE(Active("Canvas/EasterRewardLayer"));
}

TEST_F(HatchingScene, NestsAndStartScreenLeadToEachOtherByButtonsAboveTheBanner) {
  easter->AddEgg({"gold|gold", AgoText(60), -1});        // waiting: its countdown in the last row's place
  // The second egg goes to nest 1, whose badge is checked after the screen opens. Together the two
  // eggs put both a countdown and a badge on screen for the banner check.
  easter->AddEgg({"silver|silver", AgoText(3600), -1});  // hatched: its badge
  UIManager::Instance()->ShowEasterEventPanel();
  // The start screen appears after a delay of no fixed length, so frames run until it is active,
  // for at most four seconds. The further second lets the intro finish, so the banner check
  // measures final positions.
  ASSERT_TRUE(harness.FramesUntil([] { return Active("Canvas/EasterEventPanel/StartScreen"); }, 4.0f));
  harness.Seconds(1.0f);  // the screen's intro
  testsupport::ExpectClearOfBanner("the egg-catch start screen");

  ASSERT_TRUE(Tap("Canvas/EasterEventPanel/StartScreen/Content/HatchingBtn"));
  ASSERT_TRUE(Active("Canvas/HatchingPanel"));
  EXPECT_TRUE(Active(Nest(1) + "/Time/Done"));
  testsupport::ExpectClearOfBanner("the hatching screen");

  // The way back is pressed from the nests themselves, and the hatching screen has to be gone once
  // the start screen is up, so the two never stay open together.
  ASSERT_TRUE(Tap("Canvas/HatchingPanel/Bottom/EggCatchBtn"));
  EXPECT_TRUE(harness.FramesUntil([] { return Active("Canvas/EasterEventPanel/StartScreen"); }, 4.0f));
  EXPECT_FALSE(Active("Canvas/HatchingPanel"));
}

}  // namespace
