// The home popup queue on the main scene: what is due on reaching home opens one dialog after
// another as each is closed; accepting the supermarket announcement leaves home and drops the
// rest; leaving home drops what waits; the notification permission is asked at level counter 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneLoader.h"
#include "engine/device/NotificationPermission.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/GameTimer.h"
#include "game/core/ABTestManager.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/UserData.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterEventPopup.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/SpecialPopup.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Preferences;
using Names = std::vector<std::string>;

class HomeQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    engine::LoadScene("Scenes/Main");
    ui = UIManager::Instance();
  }
  // The Easter event running (its calendar window is not today's date).
  void StartEaster() {
    auto* easter = GameObject::Create("EasterEventCtrl")->AddComponent<EasterEventCtrl>();
    HolidayEventManager::Instance()->RegisterHolidayEvent(easter);
  }
  void ReachHome() { harness.Seconds(3.5f); }
  void LeaveAndReturnHome() {
    GameObject& home = ui->Home()->gameObject();
    home.SetActive(false);
    home.SetActive(true);
    harness.Seconds(0.5f);
  }
  // The queue's dialogs now open, in the order they were opened.
  Names Open() const {
    Names names;
    for (const auto& p : Popup::ActivePopups())
      if (p) names.push_back(p->gameObject().name());
    return names;
  }
  // Waits for the dialog on top to finish opening, taps its close button and lets it close.
  void CloseTopByItsButton() {
    harness.Seconds(0.5f);
    Popup* top = Popup::GetLastActivePopup();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(driver.Click(top->path() + "/Popup/HideBtn"));
    harness.Seconds(0.5f);
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver driver;
  UIManager* ui = nullptr;
};

TEST_F(HomeQueue, DueDialogsOpenOneAfterAnotherAsThePlayerClosesEach) {
  UserData::Instance().SetExp(100);  // level 2: daily login and supermarket are due
  StartEaster();
  ReachHome();
  EXPECT_EQ(Open(), Names{"DailyLoginPopup"});
  CloseTopByItsButton();
  EXPECT_EQ(Open(), Names{"SpecialPopup"});  // the supermarket announcement
  EXPECT_FALSE(Preferences::HasKey(HomePopupCtrl::FRIST_SHOW_SUPERMARKET));
  CloseTopByItsButton();  // answers "not now"
  EXPECT_EQ(Preferences::GetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 0), 1);
  EXPECT_EQ(Open(), Names{"EasterEventPopup"});
  EXPECT_TRUE(ui->Home()->gameObject().activeSelf());  // the close led nowhere
  EXPECT_FALSE(ui->DoorPanel()->gameObject().activeSelf());
  CloseTopByItsButton();
  EXPECT_EQ(Open(), Names{});

  LeaveAndReturnHome();  // everything has been seen
  EXPECT_EQ(Open(), Names{});
}

TEST_F(HomeQueue, LeavingHomeDropsTheWaitingDialogsAndTheNextVisitQueuesWhatIsStillDue) {
  UserData::Instance().SetExp(100);
  StartEaster();
  ReachHome();
  ASSERT_EQ(Open(), Names{"DailyLoginPopup"});
  GameObject& home = ui->Home()->gameObject();
  home.SetActive(false);
  CloseTopByItsButton();  // the open one closes normally and opens nothing after it
  EXPECT_EQ(Open(), Names{});

  home.SetActive(true);
  harness.Seconds(0.5f);
  EXPECT_EQ(Open(), Names{"SpecialPopup"});  // the daily login has had its one showing
  CloseTopByItsButton();
  EXPECT_EQ(Open(), Names{"EasterEventPopup"});
}

TEST_F(HomeQueue, PermissionIsAskedOnceAndOnlyAtLevelCounterTwo) {
  struct Case {
    std::vector<int> counters;  // the completed-level counter at each home visit
    int requests;
  } cases[] = {{{0, 1, 3, 4}, 0}, {{1, 2, 2, 3}, 1}};
  for (const Case& c : cases) {
    Preferences::DeleteKey(HomePopupCtrl::FRIST_SHOW_PERMISION);
    const int before = engine::NotificationPermission::RequestCount();
    for (int counter : c.counters) {
      AdsManager::SetLEVEL(counter);
      LeaveAndReturnHome();
    }
    EXPECT_EQ(engine::NotificationPermission::RequestCount() - before, c.requests);
    EXPECT_EQ(Preferences::HasKey(HomePopupCtrl::FRIST_SHOW_PERMISION), c.requests > 0);
  }
}

class HomeQueueAccept : public HomeQueue, public ::testing::WithParamInterface<bool> {};

TEST_P(HomeQueueAccept, AcceptEmptiesTheQueueAndOpensTheModeTheStartButtonDoesNot) {
  const bool jellyFirst = GetParam();
  Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);  // seen before
  UserData::Instance().SetExp(100);
  StartEaster();
  ReachHome();
  ABTestManager::SetGO_MAKE_JELLY_FIRST(jellyFirst);  // after the remote values of the start
  Popup* announcement = Popup::GetLastActivePopup();
  ASSERT_EQ(Open(), Names{"SpecialPopup"});
  harness.Seconds(0.5f);
  ASSERT_TRUE(driver.Click(announcement->path() + "/Popup/AcceptSpmk"));
  harness.Seconds(1.0f);
  EXPECT_FALSE(announcement->gameObject().activeSelf());
  EXPECT_FALSE(ui->Get<EasterEventPopup>()->gameObject().activeSelf());  // dropped from the queue
  EXPECT_EQ(Preferences::GetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 0), 1);
  EXPECT_TRUE(GameTimer::Instance()->enabled());
  if (jellyFirst) {
    EXPECT_TRUE(ui->DoorPanel()->gameObject().activeSelf());  // the supermarket, behind the door
  } else {
    EXPECT_TRUE(ui->PreCooking()->gameObject().activeSelf());
    EXPECT_FALSE(ui->Home()->gameObject().activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(StartButtonVariant, HomeQueueAccept, ::testing::Bool());

}  // namespace
