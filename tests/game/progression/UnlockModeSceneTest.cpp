// The home screen's mode gate on the real scene: locked buttons answer with the level toast,
// a level-up unlocks at once every mode whose level it has reached (a jump past several, two
// modes of one level), the unlocked buttons open their modes, and the state is rebuilt from
// the level at the next start; the home badges hide once their mode has been visited or today's
// spins are used up.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Clock.h"
#include "engine/text/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/media/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/LevelUtils.h"
#include "game/core/LocalDateText.h"
#include "game/core/UserData.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/GachaPopup.h"
#include "game/progression/PartTimeJobPanel.h"
#include "game/progression/UnlockModeCtrl.h"
#include "game/ui/HomePanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIManager.h"
#include "game/ui/UnlockButton.h"

namespace {

constexpr const char* kButtons = "Canvas/HomePanel/Buttons/";

UnlockModeCtrl* Gate() { return engine::FindObjectOfType<UnlockModeCtrl>(true); }
UnlockButton* SubMode() {
  return engine::testing::UiDriver::Find("Canvas/HomePanel/Modes/SpmkBtn")->GetComponent<UnlockButton>();
}
// Whether the side mode button reads as locked as a whole: its frame grey and its caption dim.
bool SideModeLooksLocked() {
  auto* frame = engine::testing::UiDriver::Find("Canvas/HomePanel/Modes/SideFrame")->GetComponent<engine::Image>();
  const engine::Color32 px = frame->sprite()->texture()->GetPixel32(frame->sprite()->texture()->width() / 2,
                                                                    frame->sprite()->texture()->height() / 2);
  auto* caption =
      engine::testing::UiDriver::Find("Canvas/HomePanel/Modes/SpmkBtn/SpmkCaption")->GetComponent<engine::Text>();
  const bool grey = px.r == px.g && px.g == px.b;
  EXPECT_EQ(grey, caption->color() == SubMode()->_lockedTextColor) << "frame and caption disagree";
  return grey;
}
std::string Toast() { return UIManager::Instance()->Notify()->_message->text(); }
int ExpOfLevel(int level) { return LevelUtils::GetRangeExp(LevelUtils::UserType, level)->first; }

class UnlockModeScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    Start();
  }
  void Start() {
    game::RegisterGameTypes();
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
    harness.Seconds(3.5f);
  }
  void Tap(const std::string& button) {
    ASSERT_TRUE(ui.Click(kButtons + button));
    harness.Frames(2);
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
};

TEST_F(UnlockModeScene, LockedButtonsTellTheirLevel) {
  ASSERT_EQ(LevelUtils::GetUserLevel(), 1);
  struct Case {
    const char* button;
    std::string level;
    const char* mode;
  } cases[] = {{"PartimeJobBtn", std::to_string(Gate()->_partimeJobRequireLv), "Part-time Job"},
               {"GachaBtn", std::to_string(Gate()->_gachaRequireLv), "Lucky Wheel"},
               {"DecorRoomBtn", std::to_string(Gate()->_decorRoomRequireLv), "Decor Room"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Tap(c.button);
    EXPECT_EQ(Toast(), "Unlocks at level " + c.level + ": " + c.mode);
    EXPECT_TRUE(UIManager::Instance()->Home()->gameObject().activeSelf());
  }
  EXPECT_FALSE(UIManager::Instance()->GachaPopup()->gameObject().activeSelf());
  EXPECT_FALSE(UIManager::Instance()->PartTimeJob()->gameObject().activeSelf());
  EXPECT_TRUE(SubMode()->IsLock());
  EXPECT_TRUE(SideModeLooksLocked());
}

TEST_F(UnlockModeScene, ALevelUpPastSeveralLevelsUnlocksThemAllAtOnce) {
  UnlockModeCtrl* gate = Gate();
  ASSERT_LT(gate->_gachaRequireLv, gate->_decorRoomRequireLv);
  UserData::Instance().AddExp(
      ExpOfLevel(gate->_gachaRequireLv));  // one "OnLvUp" past the sub-mode and part-time levels
  EXPECT_FALSE(SubMode()->IsLock());
  EXPECT_FALSE(SideModeLooksLocked());
  EXPECT_FALSE(gate->PartimeJobLocked());
  EXPECT_FALSE(gate->GachaLocked());
  EXPECT_TRUE(gate->DecorRoomLocked());

  Tap("GachaBtn");  // opens without a toast
  harness.Seconds(1.0f);
  EXPECT_TRUE(UIManager::Instance()->GachaPopup()->gameObject().activeSelf());
  ASSERT_TRUE(ui.Click("Canvas/GachaPopup/Popup/HideBtn"));
  harness.Seconds(1.0f);
  Tap("PartimeJobBtn");
  EXPECT_TRUE(UIManager::Instance()->PartTimeJob()->gameObject().activeSelf());
  EXPECT_FALSE(UIManager::Instance()->Home()->gameObject().activeSelf());
  EXPECT_TRUE(UnlockModeCtrl::HasFirstVisitPartimeJob());

  // The next start rebuilds the same state from the level.
  harness.Restart();
  Start();
  EXPECT_FALSE(SubMode()->IsLock());
  EXPECT_FALSE(Gate()->PartimeJobLocked());
  EXPECT_FALSE(Gate()->GachaLocked());
  EXPECT_TRUE(Gate()->DecorRoomLocked());
}

TEST_F(UnlockModeScene, ModesOfOneLevelUnlockTogether) {
  UnlockModeCtrl* gate = Gate();
  gate->_partimeJobRequireLv = gate->_gachaRequireLv = gate->_decorRoomRequireLv = 3;
  UserData::Instance().AddExp(ExpOfLevel(2));
  EXPECT_TRUE(gate->PartimeJobLocked());
  UserData::Instance().AddExp(ExpOfLevel(3) - ExpOfLevel(2));
  EXPECT_FALSE(gate->PartimeJobLocked());
  EXPECT_FALSE(gate->GachaLocked());
  EXPECT_FALSE(gate->DecorRoomLocked());
}

TEST_F(UnlockModeScene, TheMissionButtonShowsFromItsLevel) {
  UnlockModeCtrl* gate = Gate();
  gate->_dailyMissionRequireLv = 3;
  engine::GameObject* missions = engine::testing::UiDriver::Find(std::string(kButtons) + "DailyMissionBtn");
  UserData::Instance().AddExp(ExpOfLevel(2));
  EXPECT_FALSE(missions->activeSelf());
  UserData::Instance().AddExp(ExpOfLevel(3) - ExpOfLevel(2));
  EXPECT_TRUE(missions->activeSelf());
}

// The badge of a home button: the mode's path under the home screen.
bool BadgeShown(const std::string& path) {
  engine::GameObject* badge = engine::testing::UiDriver::Find("Canvas/HomePanel/" + path + "/Badge");
  return badge && badge->activeInHierarchy();
}

TEST_F(UnlockModeScene, TheModeBadgesHideOnceTheModeIsVisitedAndStayHiddenAfterARestart) {
  UserData::Instance().AddExp(ExpOfLevel(Gate()->_gachaRequireLv));
  harness.Restart();
  Start();  // every side mode open from the start: their badges show
  ASSERT_TRUE(BadgeShown("Modes/SpmkBtn"));
  ASSERT_TRUE(BadgeShown("Buttons/PartimeJobBtn"));

  Tap("PartimeJobBtn");
  ASSERT_TRUE(UIManager::Instance()->PartTimeJob()->gameObject().activeSelf());
  UIManager::Instance()->PartimeJobToHome(0);
  harness.Seconds(1.0f);
  ASSERT_TRUE(UIManager::Instance()->Home()->gameObject().activeSelf());
  EXPECT_FALSE(BadgeShown("Buttons/PartimeJobBtn"));
  EXPECT_TRUE(BadgeShown("Modes/SpmkBtn"));

  ASSERT_TRUE(ui.Click("Canvas/HomePanel/Modes/SpmkBtn"));  // the supermarket, behind its door
  harness.Seconds(1.0f);
  ASSERT_TRUE(UnlockModeCtrl::HasFirstVisitSubMode());
  UIManager::Instance()->SupermarketToHome();
  harness.Seconds(1.0f);
  EXPECT_FALSE(BadgeShown("Modes/SpmkBtn"));

  harness.Restart();
  Start();
  EXPECT_FALSE(BadgeShown("Modes/SpmkBtn"));
  EXPECT_FALSE(BadgeShown("Buttons/PartimeJobBtn"));
  EXPECT_TRUE(BadgeShown("Buttons/GachaBtn"));
}

TEST_F(UnlockModeScene, TheGachaBadgeHidesOnceTodaysSpinsAreUsedUpButNotForYesterdays) {
  UserData::Instance().AddExp(ExpOfLevel(Gate()->_gachaRequireLv));
  auto spinsToday = [](int count) {  // as a spin stores them
    engine::Preferences::SetString(GachaPopup::DATE_LAST_SPIN, LocalDateText::Write(engine::DateTime::Today()));
    engine::Preferences::SetInt(GachaPopup::DAY_LAST_SPIN, engine::DateTime::Today().DayOfYear());
    engine::Preferences::SetInt(GachaPopup::NUMBER_SPIN_TODAY_KEY, count);
  };
  spinsToday(GachaPopup::NUMBER_SPIN_MAX_PER_DAY - 1);
  harness.Restart();
  Start();
  EXPECT_TRUE(BadgeShown("Buttons/GachaBtn"));
  spinsToday(GachaPopup::NUMBER_SPIN_MAX_PER_DAY);
  harness.Frames(1);
  EXPECT_FALSE(BadgeShown("Buttons/GachaBtn"));

  // The next day the stored count is yesterday's: the badge is back at the next start.
  engine::Clock::Advance(std::chrono::hours(24));
  harness.Restart();
  Start();
  EXPECT_EQ(GachaPopup::NUMBER_SPIN_TODAY(), GachaPopup::NUMBER_SPIN_MAX_PER_DAY);
  EXPECT_TRUE(BadgeShown("Buttons/GachaBtn"));
  spinsToday(GachaPopup::NUMBER_SPIN_MAX_PER_DAY);
  harness.Frames(1);
  EXPECT_FALSE(BadgeShown("Buttons/GachaBtn"));
}

}  // namespace
