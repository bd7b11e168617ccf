// The part-time job on the real scene, played by taps from the home button: orders filled
// topping by topping against the 6 s bar, a wrong order and a late cup not counted, the goal of
// 8 exact cups and its pay-out, plain or doubled, kept across a restart; the recipe bag lasting
// the run; leaving early.
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../support/BannerClearance.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/AdMediation.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/core/LevelUtils.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/PartTimeJobPanel.h"
#include "game/progression/UnlockModeCtrl.h"
#include "game/ui/HomePanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIManager.h"

namespace {

constexpr const char* kJobBtn = "Canvas/HomePanel/Buttons/PartimeJobBtn";
constexpr const char* kPanel = "Canvas/PartTimeJobPanel";
constexpr const char* kStartBtn = "Canvas/PartTimeJobPanel/HowToPlayPopup/Popup/StartBtn";
constexpr const char* kX2Btn = "Canvas/PartTimeJobPanel/FinishPanel/Popup/X2Btn";
constexpr const char* kClaimBtn = "Canvas/PartTimeJobPanel/FinishPanel/Popup/ClaimBtn";

PartTimeJobPanel* Job() { return UIManager::Instance()->PartTimeJob(); }
bool Active(const std::string& path) {
  engine::GameObject* o = engine::testing::UiDriver::Find(path);
  return o && o->activeInHierarchy();
}
bool HomeShown() { return UIManager::Instance()->Home()->gameObject().activeInHierarchy(); }

// Counts the part-time topics.
struct Topics {
  std::vector<std::pair<int, bool>> teas;
  int complete = 0;
  void OnTea(const std::any& data) {
    if (auto* tea = std::any_cast<std::pair<int, bool>>(&data)) teas.push_back(*tea);
  }
  void OnComplete(const std::any&) { ++complete; }
};

class PartTimeJobScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2;
    // A returning player at level 3, where the job opens, past the tutorial and the first announcements.
    engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    Start();
    UserData::Instance().SetExp(LevelUtils::GetRangeExp(LevelUtils::UserType, 3)->first);
    Restart();
  }
  void Start() {
    game::RegisterGameTypes();
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
    harness.Seconds(3.5f);
    topics = {};
    auto& bus = Qo::Observer::Instance();
    bus.AddObserver(ObserverTopic::OnSellingTea, Qo::ObserverCallback(&topics, &Topics::OnTea));
    bus.AddObserver(ObserverTopic::OnSellingComplete, Qo::ObserverCallback(&topics, &Topics::OnComplete));
  }
  void Restart() {
    harness.Restart();
    Start();
  }
  // From home to the first order: the job's button, the instructions' start, ready, go, the walk.
  void Enter() {
    ASSERT_TRUE(ui.Click(kJobBtn));
    harness.Frames(2);
    ASSERT_TRUE(Job()->gameObject().activeSelf());
    EXPECT_FALSE(HomeShown());
    ASSERT_TRUE(Active(std::string(kPanel) + "/HowToPlayPopup"));
    EXPECT_EQ(Job()->textCountCustomer->text(), "0/8");
    harness.Seconds(0.6f);  // the instructions pop in
    testsupport::ExpectClearOfBanner("the part-time job's instructions");
    ASSERT_TRUE(ui.Click(kStartBtn));
    harness.Seconds(1.0f);
    EXPECT_TRUE(Active(std::string(kPanel) + "/ReadyGo"));
    ASSERT_TRUE(WaitForOrder());
    testsupport::ExpectClearOfBanner("the part-time job");
  }
  bool WaitForOrder() {
    return harness.FramesUntil([] { return Job()->canPick && Job()->currentCup->currentIndex == 0; }, 5.0f);
  }
  // The order as the example cup shows it.
  static PartTimeJobPanel::Recipe Order() { return Job()->exampleCup->currentIndexTopping; }
  void Tap(const PartTimeJobPanel::Recipe& cup) {
    for (int t : cup) ASSERT_TRUE(ui.Click(std::string(kPanel) + "/Topping" + std::to_string(t)));
  }
  // Serves the order exactly and waits for the next customer (or the pay-out dialog).
  void ServeExact() {
    Tap(Order());
    harness.FramesUntil([] { return !Job()->currentCup->Animating(); }, 3.0f);
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
  Topics topics;
};

TEST_F(PartTimeJobScene, EightExactCupsPayDoubledAndTheRewardIsKept) {
  const int coins = UserData::Instance().GetCoin();
  const int level = GameTrackingEvent::PARTIME_LEVEL();
  Enter();
  EXPECT_TRUE(engine::Preferences::HasKey(UnlockModeCtrl::VISIT_PARTIME_JOB));

  // The right toppings in another order: a wrong cup.
  PartTimeJobPanel::Recipe wrong = Order();
  if (wrong[0] == wrong[2]) wrong[0] = wrong[0] % 3 + 1;
  else std::swap(wrong[0], wrong[2]);
  Tap(wrong);
  ASSERT_EQ(topics.teas.size(), 1u);
  EXPECT_FALSE(topics.teas[0].second);
  EXPECT_TRUE(Active(std::string(kPanel) + "/MarkWrong"));
  Job()->PickTopping(1);  // taps after the third topping are ignored
  EXPECT_EQ(Job()->currentCup->currentIndex, 3);
  harness.Seconds(2.5f);
  EXPECT_EQ(Job()->textCountCustomer->text(), "0/8");

  // A late cup: no topic, no count, and the next order 2 s later.
  ASSERT_TRUE(WaitForOrder());
  ASSERT_TRUE(ui.Click(std::string(kPanel) + "/Topping1"));
  harness.Seconds(6.2f);
  EXPECT_EQ(topics.teas.size(), 1u);
  EXPECT_EQ(Job()->currentCup->currentIndex, CupOfBobaTea::kBlocked);
  ASSERT_TRUE(ui.Click(std::string(kPanel) + "/Topping2"));  // the blocked cup takes nothing
  EXPECT_EQ(Job()->currentCup->currentIndexTopping[1], 0);
  EXPECT_EQ(PartTimeJobPanel::currentCustomer(), 2);
  EXPECT_EQ(PartTimeJobPanel::_countCustomerExacly(), 0);

  for (int cup = 1; cup <= 8; ++cup) {
    SCOPED_TRACE("exact cup " + std::to_string(cup));
    ASSERT_TRUE(WaitForOrder());
    Tap(Order());
    EXPECT_TRUE(topics.teas.back().second);
    EXPECT_EQ(Job()->textCountCustomer->text(), std::to_string(cup - 1) + "/8");  // counted at the animation's end
    harness.FramesUntil([] { return !Job()->currentCup->Animating(); }, 3.0f);
    EXPECT_EQ(Job()->textCountCustomer->text(), std::to_string(cup) + "/8");
  }
  EXPECT_EQ(topics.complete, 1);
  EXPECT_EQ(topics.teas.size(), 9u);
  ASSERT_TRUE(Active(std::string(kPanel) + "/FinishPanel"));
  EXPECT_FALSE(Active(kClaimBtn));
  harness.Seconds(3.1f);
  EXPECT_TRUE(Active(kClaimBtn));
  // The next customer is drawn but stays out of sight.
  EXPECT_FALSE(Job()->customerJobParttime->WalkingIn());
  EXPECT_GT(Job()->customerJobParttime->transform().AsRectTransform()->anchoredPosition().x,
            Job()->customerJobParttime->rootPos.x + 500);
  EXPECT_EQ(topics.complete, 1);

  ASSERT_TRUE(ui.Click(kX2Btn));
  harness.Seconds(2.0f);
  EXPECT_TRUE(HomeShown());
  EXPECT_FALSE(Job()->gameObject().activeSelf());
  const int paid = 2 * Job()->finishPanel->coinFinish;
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + paid);
  EXPECT_EQ(GameTrackingEvent::PARTIME_LEVEL(), level + 1);

  Restart();
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + paid);
  EXPECT_EQ(GameTrackingEvent::PARTIME_LEVEL(), level + 1);
  EXPECT_TRUE(engine::Preferences::HasKey(FinishPanel::LAST_PASS_PARTIME));
  EXPECT_TRUE(engine::Preferences::HasKey(UnlockModeCtrl::VISIT_PARTIME_JOB));
}

TEST_F(PartTimeJobScene, ARefusedVideoLeavesThePlainClaimWhichPaysOnce) {
  const int coins = UserData::Instance().GetCoin();
  Enter();
  for (int cup = 0; cup < 8; ++cup) {
    ASSERT_TRUE(WaitForOrder());
    ServeExact();
  }
  ASSERT_TRUE(Active(std::string(kPanel) + "/FinishPanel"));
  engine::sdk::AdMediation::Instance().rewarded.script.rewardEarned = false;
  ui.Click(kX2Btn);
  harness.Seconds(3.5f);
  EXPECT_TRUE(Active(std::string(kPanel) + "/FinishPanel"));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  ASSERT_TRUE(ui.Click(kClaimBtn));
  harness.Seconds(2.0f);
  EXPECT_TRUE(HomeShown());
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + Job()->finishPanel->coinFinish);
}

TEST_F(PartTimeJobScene, EachRecipeIsDrawnOnceBeforeAnyAgainAcrossShifts) {
  std::set<PartTimeJobPanel::Recipe> seen;
  Enter();
  seen.insert(PartTimeJobPanel::rightIndexTopping());
  // Leave by the home button (no pay-out) and come back: the bag goes on.
  ASSERT_TRUE(ui.Click(std::string(kPanel) + "/HomeBtn"));
  harness.Seconds(1.0f);
  EXPECT_TRUE(HomeShown());
  Enter();
  seen.insert(PartTimeJobPanel::rightIndexTopping());
  for (int i = 2; i < 27; ++i) {
    Job()->CreateDataTea();
    seen.insert(PartTimeJobPanel::rightIndexTopping());
  }
  EXPECT_EQ(seen.size(), 27u);
  EXPECT_TRUE(Job()->arrays.empty());
  Job()->CreateDataTea();  // a new bag
  EXPECT_EQ(Job()->arrays.size(), 26u);
}

TEST_F(PartTimeJobScene, TheCloseButtonAsksFirst) {
  const int coins = UserData::Instance().GetCoin();
  Enter();
  ASSERT_TRUE(ui.Click(std::string(kPanel) + "/CloseBtn"));
  harness.Seconds(1.0f);
  EXPECT_FALSE(Job()->canPick);
  ASSERT_TRUE(ui.Click("Canvas/AskPopup/Popup/HideBtn"));
  harness.Seconds(1.0f);
  EXPECT_TRUE(Job()->gameObject().activeSelf());
  ASSERT_TRUE(ui.Click(std::string(kPanel) + "/CloseBtn"));
  harness.Seconds(1.0f);
  ASSERT_TRUE(ui.Click("Canvas/AskPopup/Popup/OkBtn"));
  harness.Seconds(1.0f);
  EXPECT_TRUE(HomeShown());
  EXPECT_FALSE(Job()->gameObject().activeSelf());
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
}

}  // namespace
