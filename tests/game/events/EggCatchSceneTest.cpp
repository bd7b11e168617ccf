// The egg-catch panel on the real scene inside the Easter window: a round played on the panel's
// round screen, the three egg effects on its basket, the time bonus and leaving early; what a
// round shows kept clear of the bottom banner.
#include <gtest/gtest.h>

#include "../../support/BannerClearance.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/CallLog.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "engine/anim/FloatingText.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/core/DataCache.h"
#include "game/core/HolidayEventManager.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/events/EasterBuyBuffPopup.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterOutOfSlotPopup.h"
#include "game/events/EasterRewardLayer.h"
#include "game/events/EggPoolCtrl.h"
#include "game/events/RefillHeartPopup.h"
#include "game/events/CollectAmountEgg.h"
#include "game/events/CollectBoomEgg.h"
#include "game/events/CollectX2Egg.h"
#include "game/events/ScreenStartGame.h"
#include "game/ui/AskPopup.h"
#include "game/ui/ProcessRewardCtrl.h"
#include "game/ui/WarningOverlay.h"
#include "game/events/EasterEventPanel.h"
#include "game/events/EasterTimeoutPopup.h"
#include "game/events/ScreenMiniGame.h"
#include "game/ui/UIManager.h"

namespace {

// Plays the egg-catch game on the loaded main scene, from the start screen through the round to
// the dialogs that end it. Rounds begin in one of two ways: StartRound asks the panel for the
// round directly, without paying, while the wallet tests press the real start button, which takes
// a heart and offers a bonus. Egg effects are applied by calling the templates' collect methods,
// so no test depends on what happens to fall. Bombs and the timeout dialog change the global time
// scale, which decides how long a wait must be.
engine::testing::HarnessOptions InsideEaster() {
  engine::testing::HarnessOptions o;
  o.now = std::chrono::system_clock::time_point(std::chrono::seconds(1775383200));  // 2026-04-05 10:00 UTC
  return o;
}

class EggCatchScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // A rewarded video closes after 0.2 seconds, well within the 3 seconds that the continue and
    // refill tests wait for their dialogs to go.
    engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2;
    game::RegisterGameTypes();
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
    harness.Seconds(3.5f);
  }
  static UIManager* Ui() { return UIManager::Instance(); }
  static EasterEventPanel* Panel() { return Ui()->Get<EasterEventPanel>(); }
  static ScreenMiniGame* Round() { return Panel()->ScreenMiniGame(); }
  static CharacterBasketCtrl* Basket() { return Panel()->_characterBasketCtrl.Get(); }
  static EasterTimeoutPopup* Timeout() { return Ui()->Get<EasterTimeoutPopup>(); }
  // A null component counts as not shown, so a wait may begin before its screen exists.
  static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  // Counts log entries with exactly this name, over the whole call log.
  static int Events(const std::string& name) {
    int n = 0;
    for (const auto& c : engine::sdk::CallLog::Of("analytics"))
      if (c.call == "LogEvent" && c.args["name"] == name) ++n;
    return n;
  }
  static EasterEventCtrl* Easter() { return HolidayEventManager::Instance()->GetEvent<EasterEventCtrl>(); }
  // The record loaded, with these hearts and coupons saved and announced.
  void SetWallet(int hearts, int coupons) {
    ASSERT_NE(Easter(), nullptr);
    ASSERT_TRUE(harness.FramesUntil([] { return Easter()->IsLoaded(); }, 5.0f));
    // Taking all hearts first brings the count to 0, so the add leaves exactly the wanted number
    // whatever the start gave.
    Easter()->TakeHeart(Easter()->GetHeartAmount());
    Easter()->AddHeart(hearts);
    Easter()->SetCoupon(coupons);
    // The condition is never true, so this simply runs for the full 0.3 seconds, and its false
    // result is ignored.
    harness.FramesUntil([] { return false; }, 0.3f);  // the saves complete
  }
  // The panel entered from the navigator, its start screen shown.
  void EnterPanel() {
    Ui()->ShowEasterEventPanel();
    ASSERT_TRUE(harness.FramesUntil([] { return Shown(Panel()->ScreenStartGame()); }, 4.0f));
    harness.Seconds(0.6f);  // the screen's intro
  }
  bool PressStart() { return ui.Click("Canvas/EasterEventPanel/StartScreen/Content/StartBtn"); }
  // Finds an egg kind by the name of its template object, or null. The pointer leads into the
  // round's own list, so its counts are those of the round in play.
  static const FallEggInfo* Kind(const std::string& name) {
    for (const auto& k : Round()->_eggPoolCtrl->_eggInfos)
      if (k.Egg && k.Egg->gameObject().name() == name) return &k;
    return nullptr;
  }
  // A path that leads to no object gives empty text, so a wait on a label can go on until it
  // appears.
  static std::string Text(const std::string& path) {
    auto* o = engine::testing::UiDriver::Find(path);
    return o ? o->GetComponent<engine::Text>()->text() : std::string();
  }

  // The round screen started from the panel, played up to the moment the clock runs.
  void StartRound() {
    // Opens the panel only when it is not shown yet, so a test can call this again for a second
    // round.
    if (!Shown(Panel())) {
      Ui()->ShowEasterEventPanel();
      ASSERT_TRUE(harness.FramesUntil([] { return Shown(Panel()->ScreenStartGame()); }, 4.0f));
    }
    Panel()->ShowScreenPlayGame();
    // The screen appears before the basket can be moved; control is what marks the start of play.
    ASSERT_TRUE(harness.FramesUntil([] { return Shown(Round()) && Basket()->CanControl(); }, 6.0f));
  }

  engine::testing::Harness harness{InsideEaster()};
  engine::testing::UiDriver ui;
};

TEST_F(EggCatchScene, PanelLoadsWithoutContentErrors) {
  // One failure is reported for each logged error, so a single run lists them all. Warnings count
  // only if they name this panel.
  for (const auto& text : harness.log().Texts(engine::LogLevel::Error)) ADD_FAILURE() << text;
  for (const auto& text : harness.log().Texts(engine::LogLevel::Warning))
    EXPECT_EQ(text.find("EasterEventPanel"), std::string::npos) << text;
  ASSERT_NE(Panel(), nullptr);
  ASSERT_NE(Round(), nullptr);
  ASSERT_NE(Basket(), nullptr);
}

// The basket stops 150 from either edge, at 150 on the left and 1080 - 150 = 930 on the right,
// however far the finger goes. The model faces left at scale 1 and right at -1.
TEST_F(EggCatchScene, BasketFollowsTheDragInsideTheScreenFacingItsWay) {
  StartRound();
  auto& basket = *Basket();
  const float y = engine::testing::UiDriver::ScreenCenterOf(basket.gameObject()).y;
  engine::Vector2 at = engine::testing::UiDriver::ScreenCenterOf(basket.gameObject());
  ui.Press(at);
  // Thirty steps of 60 move the finger 1800, more than the width of 1080, so the limit is reached
  // from any starting point.
  for (int i = 0; i < 30; ++i) ui.MoveTo(at = {at.x - 60, y});  // far past the left edge
  EXPECT_FLOAT_EQ(basket.transform().position().x, basket.MinPosX());
  EXPECT_FLOAT_EQ(basket.MinPosX(), 150.0f) << "half the character's width";
  EXPECT_EQ(basket.Model()->transform().localScale().x, 1.0f) << "faces left";
  for (int i = 0; i < 5; ++i) ui.MoveTo(at = {at.x + 10, y});  // slow steps do not turn it
  EXPECT_EQ(basket.Model()->transform().localScale().x, 1.0f);
  // One step of 40 turns the model where steps of 10 did not: the size of a single step counts,
  // not the distance added up.
  ui.MoveTo(at = {at.x + 40, y});
  EXPECT_EQ(basket.Model()->transform().localScale().x, -1.0f) << "faces right";
  for (int i = 0; i < 30; ++i) ui.MoveTo(at = {at.x + 60, y});
  EXPECT_FLOAT_EQ(basket.transform().position().x, 1080.0f - 150.0f);
  ui.Release(at);
  EXPECT_EQ(basket.Model()->animationState()->GetCurrent(0)->animation().name, "idle");
}

// One egg caught at a given count: the count it leaves and the text that rises from it.
struct EffectCase {
  const char* egg;  // template under the round screen
  int before;
  int after;
  const char* floating;  // "" when none rises
};

class EggEffects : public EggCatchScene, public ::testing::WithParamInterface<EffectCase> {};

// The collect method is called on the template itself, without a fall or a catch. A new round
// starts at 0, so adding the first number makes it the count that the effect works on.
TEST_P(EggEffects, CatchChangesTheCount) {
  const EffectCase& c = GetParam();
  StartRound();
  CharacterBasketCtrl& basket = *Basket();
  basket.AddEgg(c.before);
  auto* egg = engine::testing::UiDriver::Find(std::string("Canvas/EasterEventPanel/RoundScreen/Templates/") + c.egg);
  ASSERT_NE(egg, nullptr);
  if (auto* amount = egg->GetComponent<CollectAmountEgg>()) amount->OnCollect(basket);
  if (auto* x2 = egg->GetComponent<CollectX2Egg>()) x2->OnCollect(basket);
  if (auto* boom = egg->GetComponent<CollectBoomEgg>()) boom->OnCollect(basket);
  EXPECT_EQ(basket.CurrentEggCount(), c.after);
  EXPECT_EQ(basket.EggCountTxt()->text(), std::to_string(c.after));
  // Looks at floating texts placed directly under the UI root, which leaves out those that sit
  // deeper in the panels.
  std::string risen;
  for (auto* t : Ui()->gameObject().GetComponentsInChildren<engine::FloatingText>())
    if (t->transform().parent() == &Ui()->transform()) risen = t->GetComponent<engine::Text>()->text();
  EXPECT_EQ(risen, c.floating);
}

// The bomb takes 10 but stops at zero: 4 becomes 0 and 25 becomes 15, with -10 shown both times.
// Doubling 7 shows the 7 gained, not the total of 14.
INSTANTIATE_TEST_SUITE_P(Kinds, EggEffects,
                         ::testing::Values(EffectCase{"Egg", 5, 6, ""}, EffectCase{"GoldenEgg", 5, 8, ""},
                                           EffectCase{"DoubleEgg", 7, 14, "+7"}, EffectCase{"BombEgg", 4, 0, "-10"},
                                           EffectCase{"BombEgg", 25, 15, "-10"}),
                         [](const auto& info) {
                           // The count is part of the name because BombEgg appears twice and test
                           // names must differ.
                           return std::string(info.param.egg) + "From" + std::to_string(info.param.before);
                         });

TEST_F(EggCatchScene, BombSlowsTheRoundAndFlashesUntilItsImpactEnds) {
  StartRound();
  auto* bomb = engine::testing::UiDriver::Find("Canvas/EasterEventPanel/RoundScreen/Templates/BombEgg");
  bomb->GetComponent<CollectBoomEgg>()->OnCollect(*Basket());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), CollectBoomEgg::IMPACT_TIME_SCALE);
  EXPECT_TRUE(Shown(Ui()->WarningOverlay()));
  EXPECT_EQ(Events("buff_x2"), 1);
  harness.Seconds(0.3f);  // 0.2 s of impact at 0.35 take 0.57 s
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), CollectBoomEgg::IMPACT_TIME_SCALE);
  // By now 0.65 seconds of real time have passed, which at 0.35 is about 0.23 of game time, more
  // than the impact's 0.2; after the first 0.3 seconds it was about 0.1.
  harness.Seconds(0.35f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Shown(Ui()->WarningOverlay()));
  // The tint returns later than the time scale, so it gets its own wait.
  harness.Seconds(0.3f);
  EXPECT_EQ(Basket()->Model()->color, engine::Color::white()) << "the tint is back";
}

// The clock runs out: the timeout dialog freezes the round; continue adds exactly the bonus time
// once, no thanks ends the round at once.
class TimeUp : public EggCatchScene, public ::testing::WithParamInterface<bool> {};

// Runs once for each answer to the timeout dialog. Either way the round ends with the level raised
// by exactly one; watching only puts that off by the bonus time.
TEST_P(TimeUp, OneExtensionAtMost) {
  const bool watch = GetParam();
  StartRound();
  Round()->_collectDistance = 0;  // no catches: a bomb would slow the clock
  const int level = GameTrackingEvent::EASTER_EVENT_LEVEL();
  harness.Seconds(29.5f);
  EXPECT_FALSE(Shown(Timeout()));
  // The clock already reads zero with a fraction of a second left, so the text alone does not mean
  // that the time is up.
  EXPECT_EQ(Round()->_timeText->text(), "00:00");
  ASSERT_TRUE(harness.FramesUntil([] { return Shown(Timeout()); }, 1.0f));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "frozen while the dialog is open";
  // The harness goes on at time scale 0, which lets the dialog finish opening while the round
  // stands still.
  harness.Seconds(0.5f);
  const std::string popup = "Canvas/EasterEventPanel/EasterTimeoutPopup/Popup/";
  ASSERT_TRUE(ui.Click(popup + (watch ? "ContinueBtn" : "NoThanksBtn")));
  ASSERT_TRUE(harness.FramesUntil([] { return !Shown(Timeout()); }, 3.0f));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  if (!watch) {
    EXPECT_FALSE(Round()->IsSpawning());
    EXPECT_EQ(GameTrackingEvent::EASTER_EVENT_LEVEL(), level + 1);
    return;
  }
  EXPECT_TRUE(Round()->IsSpawning());
  // The bonus is 10 seconds. A few frames may have run since the dialog closed, so a little less
  // is accepted but never more.
  EXPECT_GT(Round()->CurrentTime(), 9.8f) << Round()->CurrentTime();
  EXPECT_LE(Round()->CurrentTime(), 10.0f);
  // At least 0.2 seconds remain after 9.6 of the 10, so the round must still be on; 0.6 more
  // passes the end.
  harness.Seconds(9.6f);
  EXPECT_TRUE(Round()->IsSpawning());
  harness.Seconds(0.6f);
  EXPECT_FALSE(Round()->IsSpawning()) << "the bonus time ends the round";
  EXPECT_FALSE(Shown(Timeout())) << "no second offer";
  // Logged under the level the round was played at, read before the counter moved on, and once
  // despite the extension.
  EXPECT_EQ(Events("egg_level_" + std::to_string(level)), 1);
  EXPECT_EQ(GameTrackingEvent::EASTER_EVENT_LEVEL(), level + 1);
}

INSTANTIATE_TEST_SUITE_P(Choice, TimeUp, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Continue" : "NoThanks"; });

// Checks the layout at three moments of one round, each after its screen has settled. Declining
// more time is the quickest way from the timeout to the won egg.
TEST_F(EggCatchScene, RoundItsTimeoutAndTheWonEggKeepTheirControlsAboveTheBanner) {
  StartRound();
  testsupport::ExpectClearOfBanner("the falling-egg round");
  // Without catches no bomb can slow the clock, which would carry the end of the round past the 31
  // seconds allowed.
  Round()->_collectDistance = 0;
  ASSERT_TRUE(harness.FramesUntil([] { return Shown(Timeout()); }, 31.0f));
  harness.Seconds(0.5f);
  testsupport::ExpectClearOfBanner("the round's timeout dialog");
  ASSERT_TRUE(ui.Click("Canvas/EasterEventPanel/EasterTimeoutPopup/Popup/NoThanksBtn"));
  ASSERT_TRUE(harness.FramesUntil([] { return Shown(Ui()->Get<EasterRewardLayer>()); }, 3.0f));
  harness.Seconds(0.5f);
  testsupport::ExpectClearOfBanner("the won-egg overlay");
}

TEST_F(EggCatchScene, RewardStepReachedByTheFinalCount) {
  StartRound();
  ProcessRewardCtrl* bar = Round()->_processRewardCtrl.Get();
  struct Case {
    float count;
    const char* reward;
  };
  // Counts on both sides of each step: 15 and 30 still belong to the lower reward, while 50
  // already earns the diamond egg. Going beyond the last step, as with 80, keeps that reward.
  for (Case c :
       {Case{0, "normal"}, Case{14, "normal"}, Case{15, "normal"}, Case{16, "silver|silver"}, Case{30, "silver|silver"},
        Case{49, "gold|gold"}, Case{50, "diamond|diamond"}, Case{80, "diamond|diamond"}}) {
    SCOPED_TRACE(c.count);
    bar->SetCurrentProgress(c.count);
    ASSERT_TRUE(bar->GetRewardReached().has_value());
    EXPECT_EQ(bar->GetRewardReached()->RewardId, c.reward);
  }
  std::set<std::string> normals;
  // A plain normal reward gets one of three skins at random; 200 draws make it practically certain
  // that each turns up. A reward that already names its skin comes back unchanged.
  for (int i = 0; i < 200; ++i) normals.insert(ScreenMiniGame::RewardEggText("normal"));
  EXPECT_EQ(normals, (std::set<std::string>{"normal|egg1", "normal|egg2", "normal|egg3"}));
  EXPECT_EQ(ScreenMiniGame::RewardEggText("gold|gold"), "gold|gold");
}

// The round is left with 20 eggs in the basket, enough for a silver egg, so that an egg given by
// mistake would show in the log.
TEST_F(EggCatchScene, LeavingThroughTheCloseButtonGivesNoEggAndTheNextRoundStartsEmpty) {
  StartRound();
  const int level = GameTrackingEvent::EASTER_EVENT_LEVEL();
  Basket()->AddEgg(20);
  ASSERT_TRUE(ui.Click("Canvas/EasterEventPanel/RoundScreen/TopBar/XBtn"));
  ASSERT_TRUE(harness.FramesUntil([] { return Shown(Ui()->AskPopup()); }, 2.0f));
  harness.Seconds(0.5f);
  ASSERT_TRUE(ui.Click(&Ui()->AskPopup()->_okBtn->gameObject()));
  // Waits for both screens, since the start screen may be visible while the round is still
  // closing.
  ASSERT_TRUE(harness.FramesUntil([] { return Shown(Panel()->ScreenStartGame()) && !Shown(Round()); }, 3.0f));
  EXPECT_EQ(GameTrackingEvent::EASTER_EVENT_LEVEL(), level);
  for (const auto& c : engine::sdk::CallLog::Of("analytics"))
    if (c.call == "LogEvent") {
      // rfind with position 0 tests the start of the name: 0 would mean that it begins with
      // get_egg_.
      EXPECT_NE(c.args["name"].get<std::string>().rfind("get_egg_", 0), 0u);
    }
  StartRound();
  // The basket and the reward bar are cleared separately, so both are checked after the abandoned
  // 20.
  EXPECT_EQ(Basket()->CurrentEggCount(), 0);
  EXPECT_EQ(Round()->_processRewardCtrl->m_CurrentProgress, 0.0f);
}

// The intro is logged each time the start screen comes up, on entry and again on the return from a
// round, so the event does not count visits to the panel.
TEST_F(EggCatchScene, EnteringShowsTheWalletAndLogsEveryStartScreenIntro) {
  SetWallet(2, 5);
  EnterPanel();
  EXPECT_EQ(Events("enter_easter_event"), 1) << "one transition, one intro";
  EXPECT_EQ(Text("Canvas/EasterEventPanel/StartScreen/Content/HeartBar/HeartTxt"), "2");
  EXPECT_EQ(Text("Canvas/EasterEventPanel/StartScreen/Content/CouponBar/CouponTxt"), "5");
  Panel()->ShowScreenPlayGame();
  harness.Seconds(2.0f);
  Panel()->ShowScreenStartGame();
  ASSERT_TRUE(harness.FramesUntil([] { return Shown(Panel()->ScreenStartGame()) && !Shown(Round()); }, 3.0f));
  EXPECT_EQ(Events("enter_easter_event"), 2) << "again on the return from a round";
}

TEST_F(EggCatchScene, StartWithEveryNestTakenSpendsNothing) {
  SetWallet(2, 0);
  // Fills the nests up to the controller's own limit. The seconds differ so that no two eggs are
  // equal, and the nest is left at -1 for AddEgg to assign.
  for (int i = 0; i < Easter()->_nestSlotAmount; ++i)
    Easter()->AddEgg({"normal|egg1", "2026-04-05T09:00:0" + std::to_string(i) + ".0000000Z", -1});
  EnterPanel();
  ASSERT_TRUE(PressStart());
  harness.Seconds(1.0f);
  // Full nests stop the start before anything is paid: the heart stays, and neither the bonus
  // offer nor the round opens.
  EXPECT_EQ(Easter()->GetHeartAmount(), 2);
  EXPECT_TRUE(Shown(Ui()->Get<EasterOutOfSlotPopup>()));
  EXPECT_FALSE(Shown(Round()));
  EXPECT_FALSE(Shown(Ui()->Get<EasterBuyBuffPopup>()));
}

// Closing the offer declines the bonus but not the round, as the heart is already paid when the
// offer appears.
TEST_F(EggCatchScene, StartTakesAHeartAndPlaysEvenWhenTheBonusIsDeclined) {
  SetWallet(1, 0);
  EnterPanel();
  ASSERT_TRUE(PressStart());
  // Checked without a frame in between: the count drops at the press, while the label follows only
  // after the save.
  EXPECT_EQ(Easter()->GetHeartAmount(), 0);
  ASSERT_TRUE(harness.FramesUntil([] { return Shown(Ui()->Get<EasterBuyBuffPopup>()); }, 2.0f));
  EXPECT_TRUE(harness.FramesUntil(
      [] { return Text("Canvas/EasterEventPanel/StartScreen/Content/HeartBar/HeartTxt") == "0"; }, 10.0f))
      << "shown once the save completes (on a worker: a loaded machine may take a while)";
  harness.Seconds(0.5f);
  EXPECT_FALSE(Ui()->Get<EasterBuyBuffPopup>()->_useBtn->interactable()) << "no coupon";
  ASSERT_TRUE(ui.Click("Canvas/EasterEventPanel/EasterBuyBuffPopup/Popup/HideBtn"));
  ASSERT_TRUE(harness.FramesUntil([] { return Shown(Round()) && !Shown(Panel()->ScreenStartGame()); }, 3.0f));
  // The count matches the limit when no bonus was bought; the next test expects one more.
  EXPECT_EQ(Kind("DoubleEgg")->CountEgg, Kind("DoubleEgg")->LimitAmount) << "no bonus egg";
  EXPECT_EQ(DataCache::BonusEgg(), "");
}

// With a single coupon the purchase must bring the count to exactly 0. The bought egg is kept in
// DataCache until the round takes it, and that is why the cache is checked once the round is
// shown.
TEST_F(EggCatchScene, BonusBoughtWithTheLastCouponAddsADoubleEgg) {
  SetWallet(1, 1);
  EnterPanel();
  ASSERT_TRUE(PressStart());
  ASSERT_TRUE(harness.FramesUntil([] { return Shown(Ui()->Get<EasterBuyBuffPopup>()); }, 2.0f));
  harness.Seconds(0.5f);
  ASSERT_TRUE(ui.Click("Canvas/EasterEventPanel/EasterBuyBuffPopup/Popup/UseBtn"));
  ASSERT_TRUE(harness.FramesUntil([] { return Shown(Round()); }, 3.0f));
  EXPECT_EQ(Easter()->GetCouponAmount(), 0);
  EXPECT_EQ(Kind("DoubleEgg")->CountEgg, Kind("DoubleEgg")->LimitAmount + 1);
  EXPECT_EQ(DataCache::BonusEgg(), "") << "used by the round";
}

// The wallet starts at 0, so the hearts owned afterwards equal the amount the dialog promised. The
// refill only pays; it does not carry the player on into a round.
TEST_F(EggCatchScene, NoHeartOpensTheRefillWhichPaysAfterTheVideo) {
  SetWallet(0, 0);
  EnterPanel();
  ASSERT_TRUE(PressStart());
  RefillHeartPopup* refill = Ui()->Get<RefillHeartPopup>();
  ASSERT_TRUE(harness.FramesUntil([refill] { return Shown(refill); }, 2.0f));
  EXPECT_EQ(refill->_heartAmountTxt->text(), "+" + std::to_string(refill->_heartAmount));
  harness.Seconds(0.5f);
  ASSERT_TRUE(ui.Click("Canvas/EasterEventPanel/RefillHeartPopup/Popup/RefillBtn"));
  // The dialog closes after the video ends, so its closing marks the moment when the hearts can be
  // checked.
  ASSERT_TRUE(harness.FramesUntil([refill] { return !Shown(refill); }, 3.0f));
  EXPECT_EQ(Easter()->GetHeartAmount(), refill->_heartAmount);
  EXPECT_FALSE(Shown(Round())) << "the player presses start again";
}

}  // namespace
