// The login calendar on the real scene, played by taps from home: a week of claims with the
// clock moved on and the game restarted each day, the badge through a claim and a midnight, a
// kill during the stamp losing nothing, and the stored date's lenient reading.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/LocalDateText.h"
#include "game/core/UserData.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/DailyLoginNotice.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

namespace {

constexpr const char* kDailyBtn = "Canvas/HomePanel/Buttons/DailyBtn";
constexpr const char* kClaimBtn = "Canvas/DailyLoginPopup/Popup/ClaimBtn";
constexpr const char* kHideBtn = "Canvas/DailyLoginPopup/Popup/HideBtn";
constexpr int kDayCoins[] = {100, 150, 200, 250, 300, 400};

void StartGame(engine::testing::Harness& harness) {
  engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);  // past the first run, whose tutorial hides the button
  game::RegisterGameTypes();
  engine::LoadHooks::Begin(harness.runtime());
  engine::LoadScene("Scenes/Main");
  harness.Seconds(3.5f);  // loading, then home
}

DailyLoginPopup* Calendar() { return UIManager::Instance()->DailyLogin(); }
DailyLoginNotice* Badge() {
  engine::GameObject* badge = engine::testing::UiDriver::Find("Canvas/HomePanel/Buttons/DailyBtn/Badge");
  return badge ? badge->GetComponent<DailyLoginNotice>() : nullptr;
}
engine::GameObject* DailyButton() {
  engine::GameObject* buttons = engine::testing::UiDriver::Find("Canvas/HomePanel/Buttons");
  return buttons ? buttons->FindChild("DailyBtn") : nullptr;
}
bool ClaimEnabled() {
  engine::GameObject* claim = engine::testing::UiDriver::Find(kClaimBtn);
  return claim && claim->GetComponent<engine::Button>()->interactable();
}

class DailyLoginScene : public ::testing::Test {
 protected:
  // Opens the calendar from home, taps its claim and waits out the stamp.
  void OpenAndClaim() {
    ASSERT_TRUE(ui.Click(kDailyBtn));
    harness.Seconds(1.0f);
    ASSERT_TRUE(Calendar()->gameObject().activeSelf());
    ui.Click(kClaimBtn);
    harness.Seconds(2.0f);
  }
  void Close() {
    ASSERT_TRUE(ui.Click(kHideBtn));
    harness.Seconds(1.0f);
  }
  void NextRun(int days) {
    engine::Clock::Advance(std::chrono::hours(24 * days));
    harness.Restart();
    StartGame(harness);
  }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
};

TEST_F(DailyLoginScene, AWeekOfClaimsAcrossRestartsPaysEachSlotOnceAndEndsWithTheSkin) {
  StartGame(harness);
  const int loginSkin = ItemDecorManager::ID_SKIN_LOGIN_REWARD();
  ASSERT_NE(loginSkin, 0);
  ASSERT_FALSE(ItemDecorManager::IsOwnerItem(TypeItemDecor::skin, loginSkin));
  for (int day = 0; day < 7; ++day) {
    SCOPED_TRACE("slot " + std::to_string(day + 1));
    ASSERT_NE(Badge(), nullptr);
    EXPECT_TRUE(Badge()->Shown());
    const int coins = UserData::Instance().GetCoin();
    OpenAndClaim();
    EXPECT_EQ(engine::Preferences::GetInt(DailyLoginPopup::CURRENT_CLAIMED), day + 1);
    EXPECT_EQ(engine::Preferences::GetString(DailyLoginPopup::LAST_CLAIMED_DATE),
              LocalDateText::Write(engine::DateTime::Today()));
    const int paid = day < 6 ? kDayCoins[day] : 0;
    EXPECT_EQ(UserData::Instance().GetCoin(), coins + paid);
    EXPECT_FALSE(Badge()->Shown());
    // A second tap the same day pays nothing.
    EXPECT_FALSE(ClaimEnabled());
    ui.Click(kClaimBtn);
    harness.Seconds(1.0f);
    EXPECT_EQ(UserData::Instance().GetCoin(), coins + paid);
    EXPECT_EQ(engine::Preferences::GetInt(DailyLoginPopup::CURRENT_CLAIMED), day + 1);
    if (day == 6) break;
    Close();
    EXPECT_NE(DailyButton(), nullptr);
    // Reopened the same day: the claimed slots sealed, the claim off.
    ASSERT_TRUE(ui.Click(kDailyBtn));
    harness.Seconds(1.0f);
    EXPECT_FALSE(ClaimEnabled());
    Close();
    NextRun(day == 2 ? 3 : 1);  // two days missed after the third claim: no reset
  }
  // The seventh claim granted and equipped the login skin, paid no coins (checked above), and
  // closing removes the calendar and its home button.
  EXPECT_TRUE(ItemDecorManager::IsOwnerItem(TypeItemDecor::skin, loginSkin));
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::skin), loginSkin);
  EXPECT_TRUE(DailyLoginPopup::IsComplete());
  Close();
  harness.Frames(2);
  EXPECT_EQ(Calendar(), nullptr);
  EXPECT_EQ(DailyButton(), nullptr);
  NextRun(1);
  EXPECT_EQ(DailyButton(), nullptr);
  EXPECT_EQ(engine::Preferences::GetInt(DailyLoginPopup::CURRENT_CLAIMED), 7);
}

TEST_F(DailyLoginScene, TheBadgeGoesOnAClaimAndReturnsAtMidnightWithTheClaimOpenAgain) {
  StartGame(harness);
  ASSERT_NE(Badge(), nullptr);
  EXPECT_TRUE(Badge()->Shown());
  ASSERT_TRUE(ui.Click(kDailyBtn));
  harness.Seconds(1.0f);
  ui.Click(kClaimBtn);
  harness.Frame();  // told of the claim: hidden before the stamp has played
  EXPECT_FALSE(Badge()->Shown());
  harness.Seconds(2.0f);
  Close();
  harness.Seconds(5.0f);
  EXPECT_FALSE(Badge()->Shown());

  // The harness day began at 10:00; just before midnight the badge stays hidden, just after it
  // shows again, and the calendar offers the next slot without a restart.
  const engine::TimeSpan untilMidnight = engine::DateTime::Today().AddDays(1) - engine::DateTime::Now();
  engine::Clock::Advance(std::chrono::nanoseconds(untilMidnight.Ticks() * 100) - std::chrono::seconds(10));
  harness.Frame();
  EXPECT_FALSE(Badge()->Shown());
  harness.Seconds(11.0f);
  EXPECT_TRUE(Badge()->Shown());
  const int coins = UserData::Instance().GetCoin();
  OpenAndClaim();
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + kDayCoins[1]);
  EXPECT_FALSE(Badge()->Shown());
}

// The claim is paid and saved before the stamp plays: a kill while it plays keeps both.
TEST(DailyLoginKill, AKillDuringTheStampLosesNothing) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quimbel-login-kill-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    engine::testing::HarnessOptions options;
    options.dataDir = dir;
    options.keepDataDir = true;
    engine::testing::Harness harness(options);
    StartGame(harness);
    engine::testing::UiDriver ui;
    ui.Click(kDailyBtn);
    harness.Seconds(1.0f);
    const int before = UserData::Instance().GetCoin();
    ui.Click(kClaimBtn);
    harness.Frames(3);
    // Whether the stamp is still playing, and the coins before the claim.
    const std::string report =
        std::string(Calendar() && Calendar()->StampPlaying() ? "S " : "N ") + std::to_string(before);
    if (::write(ready[1], report.c_str(), report.size() + 1) <= 0) ::_exit(2);
    for (;;) ::pause();  // the kill comes here, the stamp still on its way
  }
  ::close(ready[1]);
  char report[32] = {};
  for (std::size_t got = 0; got < sizeof report - 1;) {  // up to the terminating zero
    const ssize_t n = ::read(ready[0], report + got, 1);
    if (n <= 0 || report[got] == '\0') break;
    got += static_cast<std::size_t>(n);
  }
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(report[0], 'S') << report;
  const int before = std::stoi(report + 2);

  {
    engine::testing::HarnessOptions options;
    options.dataDir = dir;
    engine::testing::Harness harness(options);
    StartGame(harness);
    EXPECT_EQ(UserData::Instance().GetCoin(), before + kDayCoins[0]);
    EXPECT_EQ(engine::Preferences::GetInt(DailyLoginPopup::CURRENT_CLAIMED), 1);
    ASSERT_NE(Calendar(), nullptr);
    EXPECT_TRUE(Calendar()->IsClaimed());
    ASSERT_NE(Badge(), nullptr);
    EXPECT_FALSE(Badge()->Shown());
  }
  std::filesystem::remove_all(dir);
}

TEST(LocalDateText, OneFixedFormWrittenAndAnyThreeGroupDateRead) {
  EXPECT_EQ(LocalDateText::Write(engine::DateTime(2026, 3, 5)), "2026-03-05");
  const struct {
    const char* text;
    int y, m, d;  // 0: unreadable
  } cases[] = {{"2026-03-05", 2026, 3, 5},
               {"2026/3/5", 2026, 3, 5},
               {"2026.03.05 00:00:00", 2026, 3, 5},
               {"03/05/2026 00:00:00", 2026, 3, 5},
               {"3/5/2026", 2026, 3, 5},
               {"25.12.2026", 2026, 12, 25},
               {"  2026-01-15T00:00:00", 2026, 1, 15},
               {"2026--03-05", 0, 0, 0},
               {"2026-02-30", 0, 0, 0},
               {"05/03/26", 0, 0, 0},
               {"not a date", 0, 0, 0},
               {"", 0, 0, 0},
               {"2026-03-05x", 0, 0, 0},
               {"13/13/2026", 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto date = LocalDateText::Read(c.text);
    if (c.y == 0) {
      EXPECT_FALSE(date.has_value());
      continue;
    }
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(*date, engine::DateTime(c.y, c.m, c.d));
  }
}

}  // namespace
