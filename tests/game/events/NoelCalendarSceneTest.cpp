// The Christmas login calendar on the real scene with "REMOTE_NOEL" on, played by taps: opened by
// the start-up once the flag is known, one claim per local day (late at night and again after
// local midnight are two claims), the last day's skin unlocked unworn and shown by the reward
// dialog, and the stored date read whatever form it was written in.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include "engine/anim/Skin.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/text/DateTime.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/LocalDateText.h"
#include "game/core/UserData.h"
#include "game/events/NoelLoginPopup.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIManager.h"

namespace {

constexpr const char* kLoginBtn = "Canvas/HomePanel/XMasButtons/NoelLoginBtn";
constexpr const char* kClaimBtn = "Canvas/NoelLoginPopup/Popup/ClaimBtn";
constexpr const char* kHideBtn = "Canvas/NoelLoginPopup/Popup/HideBtn";

// 2026-12-24 16:30 UTC, 23:30 at UTC+7.
engine::testing::HarnessOptions LateOnChristmasEve() {
  engine::testing::HarnessOptions options;
  options.now = std::chrono::system_clock::time_point(std::chrono::seconds(1798129800));
  options.utcOffsetSeconds = 7 * 3600;
  return options;
}

NoelLoginPopup* Calendar() { return UIManager::Instance()->NoelLoginPopup(); }
bool CalendarShown() { return Calendar() && Calendar()->gameObject().activeInHierarchy(); }

class NoelCalendarScene : public ::testing::Test {
 protected:
  explicit NoelCalendarScene(engine::testing::HarnessOptions options = LateOnChristmasEve()) : harness(options) {}

  void Start() {
    std::ofstream(harness.dataDir() / "remote-config.json") << R"({"REMOTE_NOEL": true})";
    engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::Save();
    game::RegisterGameTypes();
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
    harness.Seconds(4.0f);  // loading, home, the remote fetch
  }
  void Restart() {
    harness.Restart();
    Start();
  }
  bool ClaimEnabled() { return Calendar()->_claimBtn->interactable(); }
  void Claim() {
    ASSERT_TRUE(ui.Click(kClaimBtn));
    harness.Seconds(2.0f);
  }
  void Close() {
    ASSERT_TRUE(ui.Click(kHideBtn));
    harness.Seconds(1.0f);
  }
  void Open() {
    ASSERT_TRUE(ui.Click(kLoginBtn));
    harness.Seconds(1.0f);
    ASSERT_TRUE(CalendarShown());
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
};

TEST_F(NoelCalendarScene, OneClaimPerLocalDayAndTheLastDayUnlocksItsSkinUnworn) {
  Start();
  ASSERT_TRUE(CalendarShown());  // opened by the start-up: today is unclaimed
  engine::GameObject* badge = engine::testing::UiDriver::Find(std::string(kLoginBtn) + "/Badge");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->activeSelf());
  int coins = UserData::Instance().GetCoin();
  Claim();
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + 100);
  EXPECT_EQ(engine::Preferences::GetString(NoelLoginPopup::NOEL_LAST_CLAIMED_DATA), "2026-12-24");
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_TRUE(Calendar()->_slots[0]->IsClaimed());
  EXPECT_FALSE(ClaimEnabled());
  ui.Click(kClaimBtn);  // a second tap the same day pays nothing
  harness.Seconds(1.0f);
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + 100);
  Close();
  Open();
  EXPECT_FALSE(ClaimEnabled());
  Close();

  // An hour later it is the next local day: the calendar, still in this run, has day 2 to claim.
  engine::Clock::Advance(std::chrono::hours(1));
  Open();
  EXPECT_TRUE(ClaimEnabled());
  coins = UserData::Instance().GetCoin();
  Claim();
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + 150);
  EXPECT_EQ(engine::Preferences::GetInt(NoelLoginPopup::NOEL_DAY_CLAIMED), 2);
  Close();

  // Days later, with six days claimed: the last day's mark, then its skin.
  engine::Clock::Advance(std::chrono::hours(72));
  engine::Preferences::SetInt(NoelLoginPopup::NOEL_DAY_CLAIMED, 6);
  engine::Preferences::Save();
  Restart();
  ASSERT_TRUE(CalendarShown());
  EXPECT_TRUE(Calendar()->_specialMarkObj->gameObject().activeSelf());
  EXPECT_FALSE(Calendar()->_markObj->gameObject().activeSelf());
  const int worn = ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::skin);
  coins = UserData::Instance().GetCoin();
  Claim();
  EXPECT_TRUE(ItemDecorManager::IsOwnerItem(TypeItemDecor::skin, 11));
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::skin), worn);
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  EXPECT_TRUE(Calendar()->IsComplete());
  // The slot shows the skin named by the reward text, the dialog the skin by its id.
  EXPECT_GT(Calendar()->_slots[6]->_skeleton->skeleton()->skin()->attachmentCount(), 0u);
  ClaimRewardPopup* dialog = UIManager::Instance()->ClaimReward();
  ASSERT_TRUE(dialog->gameObject().activeInHierarchy());
  EXPECT_FALSE(harness.log().ContainsSubstring(engine::LogLevel::Warning, "not found in Model"));
  bool shown = false;
  for (const ModelInfo& model : dialog->_modelSelector->_models)
    if (model.Model && model.Model->gameObject().activeSelf())
      shown = model.Model->skeleton()->skin()->attachmentCount() > 0;
  EXPECT_TRUE(shown);

  // Complete for good: the next day's start opens nothing.
  engine::Clock::Advance(std::chrono::hours(24));
  Restart();
  EXPECT_FALSE(CalendarShown());
  EXPECT_EQ(engine::Preferences::GetInt(NoelLoginPopup::NOEL_DAY_CLAIMED), 7);
}

TEST_F(NoelCalendarScene, TheStoredDateIsReadWhateverItsFormAndAnUnreadableOneCountsAsUnclaimed) {
  struct Case {
    const char* stored;
    bool claimedToday;
  };
  const Case cases[] = {{"2026-12-24", true},          {"12/24/2026 11:05:00 PM", true},
                        {"24.12.2026 23:05:00", true}, {"2026-12-23", false},
                        {"12/23/2026", false},         {"Thursday", false}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    if (!first) harness.Restart();
    first = false;
    engine::Preferences::SetInt(NoelLoginPopup::NOEL_DAY_CLAIMED, 1);
    engine::Preferences::SetString(NoelLoginPopup::NOEL_LAST_CLAIMED_DATA, c.stored);
    Start();
    EXPECT_EQ(CalendarShown(), !c.claimedToday);
    EXPECT_EQ(Calendar()->IsClaimed(), c.claimedToday);
  }
  EXPECT_TRUE(harness.log().ContainsSubstring(engine::LogLevel::Error, "'Thursday' is unreadable"));
}

}  // namespace
