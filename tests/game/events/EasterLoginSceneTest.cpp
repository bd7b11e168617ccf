// The Easter login on the real scene, by taps from home over five days of the Easter window:
// each slot's number, the heart paid into the Easter record, coins flown to the coin bar, the
// decor item granted and worn, and the claimed slots stamped at the next start.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/UserData.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterLoginPopup.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/HomePanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/Popup.h"
#include "game/ui/UIManager.h"

namespace {

using engine::testing::UiDriver;

// Plays five days of the login calendar through the real scene, with one claim a day and a restart
// between days. Each day starts the scene, closes the popups that open by themselves, compares the
// stamped slots with the days already claimed, then taps the login button and the claim button.
// The amounts are checked as differences around the claim. Saved data has to outlive each restart,
// since the next day's stamps depend on it.
constexpr const char* kLoginBtn = "Canvas/HomePanel/EasterLoginBtn";
constexpr const char* kClaimBtn = "Canvas/EasterLoginPopup/Popup/ClaimBtn";

engine::testing::HarnessOptions OnApril2() {
  engine::testing::HarnessOptions options;
  options.now = engine::Clock::TimePoint(std::chrono::seconds(1806660000));  // 2027-04-02 10:00 UTC
  return options;
}

class EasterLoginScene : public ::testing::Test {
 protected:
  // Flags and experience are stored before Start, so the first scene load already sees them.
  void SetUp() override {
    game::RegisterGameTypes();
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_PERMISION, 0);
    engine::Preferences::Save();
    UserData::Instance().SetExp(100);
    Start();
  }
  // Used for the first start and again by NextDay. The loop closes at most five popups, so one
  // that refuses to close cannot hang the test.
  void Start() {
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
    ASSERT_TRUE(harness.FramesUntil([] { return Home() && Easter() && Easter()->IsLoaded(); }, 8.0f));
    harness.Seconds(1.5f);
    for (int i = 0; i < 5 && Popup::GetLastActivePopup(); ++i) {  // the Easter announcement
      ui.Click(&Popup::GetLastActivePopup()->HideBtn()->gameObject());
      harness.Seconds(1.0f);
    }
  }
  void NextDay() {
    // The clock moves before the restart, so the new run starts on the new date.
    engine::Clock::Advance(std::chrono::hours(24));
    harness.Restart();
    Start();
  }
  static bool Home() {
    UIManager* ui = UIManager::Instance();
    return ui && ui->Home() && ui->Home()->gameObject().activeInHierarchy();
  }
  // Looked up on each call and not kept, because NextDay restarts the runtime and loads the scene
  // again.
  static EasterEventCtrl* Easter() {
    HolidayEventManager* events = HolidayEventManager::Instance();
    return events ? events->GetEvent<EasterEventCtrl>() : nullptr;
  }
  static EasterLoginPopup* Calendar() { return UIManager::Instance()->Get<EasterLoginPopup>(); }
  // Days count from 1 and slots from 0, so day 5 reads slot 4.
  static std::string SlotText(int day) { return Calendar()->_slots[day - 1]->_rewardTxt->text(); }
  // A failed ASSERT leaves just this helper; the calling test goes on to its own checks.
  void OpenAndClaim() {
    ASSERT_TRUE(ui.Click(kLoginBtn));
    harness.Seconds(1.0f);
    ASSERT_TRUE(Calendar()->gameObject().activeSelf());
    ASSERT_TRUE(ui.Click(kClaimBtn));
    // The claim closes the dialog once its save is written on a worker: given time on a loaded machine.
    ASSERT_TRUE(harness.FramesUntil([] { return !Calendar()->gameObject().activeSelf(); }, 30.0f));
    harness.Seconds(2.0f);  // the coins' flight and count-up
  }

  engine::testing::Harness harness{OnApril2()};
  UiDriver ui;
};

TEST_F(EasterLoginScene, FiveDaysPayHeartsCoinsAndAWornItem) {
  ASSERT_TRUE(UiDriver::Find(kLoginBtn)->activeInHierarchy());
  EXPECT_EQ(SlotText(1), "+1");
  EXPECT_EQ(SlotText(2), "100");
  EXPECT_EQ(SlotText(5), "");
  ASSERT_FALSE(ItemDecorManager::IsOwnerItem(TypeItemDecor::decor, 5));
  struct Day {
    int hearts;
    int coins;
  };
  // What each claim must add. The fifth day adds neither hearts nor coins: its reward is the decor
  // item checked after the loop.
  const Day days[] = {{1, 0}, {0, 100}, {1, 0}, {0, 200}, {0, 0}};
  for (int day = 1; day <= 5; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    // On day 3, for example, slots 0 and 1 must be stamped while slot 2 is still open.
    for (int claimed = 0; claimed < day - 1; ++claimed) EXPECT_TRUE(Calendar()->_slots[claimed]->_isClaimed);
    EXPECT_FALSE(Calendar()->_slots[day - 1]->_isClaimed);
    // Read after the day's start, so hearts refilled for a new day are already in the base and the
    // difference is the claim alone.
    const int hearts = Easter()->GetHeartAmount();
    const int coins = UserData::Instance().GetCoin();
    OpenAndClaim();
    EXPECT_EQ(Easter()->GetHeartAmount(), hearts + days[day - 1].hearts);
    EXPECT_EQ(UserData::Instance().GetCoin(), coins + days[day - 1].coins);
    // No restart follows day 5, so the item is checked in the run that granted it.
    if (day < 5) NextDay();
  }
  EXPECT_TRUE(ItemDecorManager::IsOwnerItem(TypeItemDecor::decor, 5));
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::decor), 5);
  EXPECT_TRUE(UserData::Instance().IsOwnedItem("decor5"));
}

}  // namespace
