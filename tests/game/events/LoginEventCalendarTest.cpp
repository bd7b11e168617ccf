// The event login calendar: its record's creation and lenient day texts, one claim per local
// day with the clock moved across midnight and back, missed days, completion, the claim taken
// back when its save fails, and the level gate of the home button.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/GameLibrary.h"
#include "game/core/DataManager.h"
#include "game/core/LocalStorage.h"
#include "game/core/UserData.h"
#include "game/events/LoginEventCtrl.h"
#include "game/ui/GameManager.h"

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The stored day is expressed in universal time, so this offset decides its text. The start below
// is 16:58 on 5 April in universal time, yet the local day that began at 17:00 on the 4th still
// has two minutes left.
constexpr int kOffset = 7 * 3600;  // the device is seven hours ahead of universal time
// 2026-04-05 23:58 local time.
const engine::Clock::TimePoint kLateOnApril5{seconds(1775433480) - seconds(kOffset)};

// The smallest concrete calendar: the button's press is not part of these tests.
class TestLoginCtrl : public LoginEventCtrl {
  QUIMBEL_COMPONENT(TestLoginCtrl, LoginEventCtrl)
 public:
  void OnPressLoginBtn() override {}
};

// A storage whose saves report failure.
class RefusingStorage : public IDataStorage {
 public:
  std::string StorageKey() const override { return GameManager::SAVE_LOCAL_TYPE; }
  // The task is already finished and holds false instead of throwing, so a claim meets a save that
  // ran and reported no success.
  engine::Task<bool> SaveAsync(std::string, std::string) override { return engine::Task<bool>::FromResult(false); }
  engine::Task<std::optional<nlohmann::json>> LoadAsync(std::string) override {
    return engine::Task<std::optional<nlohmann::json>>::FromResult(std::nullopt);
  }
  engine::Task<bool> DeleteAsync(std::string) override { return engine::Task<bool>::FromResult(true); }
  void Quarantine(const std::string&, const std::string&) override {}
};

// The local day depends on the instant and the offset together, so both are handed to the harness
// before it is built.
engine::testing::HarnessOptions At(engine::Clock::TimePoint now) {
  engine::testing::HarnessOptions options;
  options.now = now;
  options.utcOffsetSeconds = kOffset;
  return options;
}

// SetUp prepares the first run, then each test builds a calendar through MakeCalendar. After
// Restart the tests call MakeCalendar again and use the new pointer. The asset belongs to the
// fixture and outlives every run, while the saved record travels from run to run only through the
// data folder.
class LoginCalendar : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    // The class sits in this file's unnamed namespace, so the game's own registration cannot name
    // it and it has to be registered here.
    engine::TypeRegistry::Register<TestLoginCtrl>();
    StartRun();
  }
  // Runs again after each restart, because the storage and user data have to be set up for the new
  // run. It also puts the asset's window back to April, so a test that wants other dates must
  // change them afterwards.
  void StartRun() {
    DataManager::Instance().AddStorage(std::make_shared<LocalStorage>(GameManager::SAVE_LOCAL_TYPE));
    UserData::Instance().LoadData();
    // The second name ends up as LoginName in the record and as the file name TestLogin.json,
    // which SavedFile reads.
    asset.SetIdentity("SO/LoginEvent/TestLogin", "TestLogin");
    // Four rewards make a calendar of four claims. The count of claims made so far selects the
    // next one: after one claim, index 1 gives "coin.150".
    asset.Rewards = {"heart", "coin.150", "skin12", "coin.300"};
    asset.TimeStartEvent = "01/04/yyyy 00:00:00";
    asset.TimeEndEvent = "30/04/yyyy 23:59:59";
  }
  // The calendar on a new home screen object, its progress loaded.
  TestLoginCtrl* MakeCalendar(int levelRequire = 1) {
    auto* home = engine::GameObject::Create<engine::RectTransform>("Home");
    // The screen stays inactive until the controller's fields are filled, so activation finds the
    // asset, button, badge and level in place.
    home->SetActive(false);
    auto* button = engine::GameObject::Create<engine::RectTransform>("LoginBtn", home);
    button->AddComponent<engine::Button>();
    badge = engine::GameObject::Create<engine::RectTransform>("Badge", button);
    auto* ctrl = home->AddComponent<TestLoginCtrl>();
    ctrl->m_LoginEventSo = &asset;
    ctrl->m_LoginBtn = button->GetComponent<engine::Button>();
    ctrl->m_NoticeIcon = badge;
    ctrl->m_LevelRequire = levelRequire;
    home->SetActive(true);
    // Loading takes frames, so the harness is driven until the controller reports its progress
    // loaded. On a timeout the expectation fails but the pointer is still returned.
    EXPECT_TRUE(harness.FramesUntil([ctrl] { return ctrl->IsLoaded(); }, 10.0f));
    return ctrl;
  }
  void Restart() {
    harness.Restart();
    StartRun();
  }
  // Claims and waits for the save's completion; the completion's result.
  bool Claim(LoginEventCtrl* ctrl) {
    // Empty means the completion has not come yet, which a plain bool could not tell apart from a
    // refused claim. A timeout fails the expectation and returns false.
    std::optional<bool> result;
    ctrl->ClaimReward([&result](bool claimed) { result = claimed; });
    EXPECT_TRUE(harness.FramesUntil([&result] { return result.has_value(); }, 10.0f));
    return result.value_or(false);
  }
  // Reads the disk, not the controller's memory, so a test sees what a later start would load. An
  // unreadable file gives a null value, and broken JSON gives a discarded value instead of an
  // exception.
  nlohmann::json SavedFile() {
    engine::ReadResult r = engine::Files::ReadAllText(harness.dataDir() / "SaveLocal" / "TestLogin.json");
    return r.ok() ? nlohmann::json::parse(r.text, nullptr, false) : nlohmann::json();
  }
  bool ButtonShown(LoginEventCtrl* ctrl) { return ctrl->m_LoginBtn->gameObject().activeSelf(); }

  // Members are constructed before SetUp runs, so the clock already stands at 23:58 on 5 April
  // when StartRun loads anything.
  engine::testing::Harness harness{At(kLateOnApril5)};
  LoginEventSO asset;
  engine::GameObject* badge = nullptr;
};

TEST_F(LoginCalendar, FirstStartSavesAnEmptyRecordAndShowsTheButtonWithItsBadge) {
  TestLoginCtrl* ctrl = MakeCalendar();
  const nlohmann::json saved = SavedFile();
  EXPECT_EQ(saved["LoginName"], "TestLogin");
  // The record is written when it is created, before any claim, with a null day and a count of 0.
  EXPECT_TRUE(saved["LastClaimedDate"].is_null());
  EXPECT_EQ(saved["Process"], 0);
  EXPECT_TRUE(ButtonShown(ctrl));
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(ctrl->GetIndexToday(), 0);
  EXPECT_EQ(ctrl->GetRewardToday(), "heart");
}

TEST_F(LoginCalendar, OneClaimPerLocalDayAcrossMidnightAndBack) {
  TestLoginCtrl* ctrl = MakeCalendar();
  ASSERT_TRUE(Claim(ctrl));
  // The day is local midnight in universal time: 5 April at UTC+7 starts at 17:00 on the 4th.
  EXPECT_EQ(SavedFile()["LastClaimedDate"], "2026-04-04T17:00:00.0000000Z");
  EXPECT_EQ(SavedFile()["Process"], 1);
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_FALSE(Claim(ctrl));
  EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Warning, "Is Claimed"));

  engine::Clock::Advance(minutes(3));  // 00:01 on 6 April
  EXPECT_FALSE(ctrl->IsClaimed());
  EXPECT_EQ(ctrl->GetRewardToday(), "coin.150");
  ASSERT_TRUE(Claim(ctrl));
  EXPECT_EQ(SavedFile()["Process"], 2);

  engine::Clock::Advance(-minutes(3));  // set back to 23:58 on 5 April: no second claim that day
  // The stored day is now 6 April, later than today. It must still count as claimed, or turning
  // the clock back would pay a third reward.
  EXPECT_TRUE(ctrl->IsClaimed());
  EXPECT_FALSE(Claim(ctrl));
  EXPECT_EQ(SavedFile()["Process"], 2);

  // A restart later on 6 April finds the day claimed: the button without its badge.
  engine::Clock::Advance(hours(12));
  Restart();
  ctrl = MakeCalendar();
  EXPECT_EQ(ctrl->SaveData().Process, 2);
  EXPECT_TRUE(ButtonShown(ctrl));
  EXPECT_FALSE(badge->activeSelf());
  // Two claims are made, but today's is one of them, so the index stays on the reward already
  // paid, 1, and does not move to 2.
  EXPECT_EQ(ctrl->GetIndexToday(), 1);
}

TEST_F(LoginCalendar, MissedDaysPayTheNextRewardAndTheLastClaimHidesTheButtonForGood) {
  TestLoginCtrl* ctrl = MakeCalendar();
  ASSERT_TRUE(Claim(ctrl));
  // The clock goes from 5 to 9 April, skipping the 6th, 7th and 8th. The index follows the number
  // of claims, not the date, so the second reward is next.
  engine::Clock::Advance(hours(24 * 4));  // three days missed
  EXPECT_EQ(ctrl->GetIndexToday(), 1);
  EXPECT_EQ(ctrl->GetRewardToday(), "coin.150");
  for (int day = 1; day < 4; ++day) {
    SCOPED_TRACE(day);
    ASSERT_TRUE(Claim(ctrl));
    // Claims on 9 and 10 April leave rewards over and the button stays. The one on the 11th is the
    // fourth, so the button goes at once.
    EXPECT_EQ(ButtonShown(ctrl), day < 3);
    engine::Clock::Advance(hours(24));
  }
  EXPECT_TRUE(ctrl->IsCompleted());
  EXPECT_FALSE(Claim(ctrl));
  Restart();
  ctrl = MakeCalendar();
  // The clock stands at 12 April, well inside the window, so only completion can be hiding the
  // button.
  EXPECT_FALSE(ButtonShown(ctrl));
}

TEST_F(LoginCalendar, AFailedSaveTakesTheClaimBackSoTheDayCanBeClaimedAgain) {
  struct Failure {
    const char* name;
    std::function<void(const std::filesystem::path& data)> arrange;
  };
  const Failure failures[] = {
      {"the storage reports false",
       [](const auto&) { DataManager::Instance().AddStorage(std::make_shared<RefusingStorage>()); }},
      {"the folder cannot be written",
       [](const std::filesystem::path& data) {
         // With an ordinary file under the folder's name, TestLogin.json cannot be created beneath
         // it, so the real storage fails on the file system itself.
         std::filesystem::remove_all(data / "SaveLocal");
         std::ofstream(data / "SaveLocal") << "a file where the folder belongs";
       }},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.name);
    Restart();
    // The previous round ends with a successful claim on the same day. Its record must go before
    // the calendar loads, or this round would start out claimed.
    std::filesystem::remove_all(harness.dataDir() / "SaveLocal");
    TestLoginCtrl* ctrl = MakeCalendar();
    // Arranged only after loading, so creating the record succeeds and the claim's save is the one
    // that fails. The log is then cleared to hold this claim's messages alone.
    failure.arrange(harness.dataDir());
    harness.log().Clear();
    EXPECT_FALSE(Claim(ctrl));
    EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Warning, "Save Failed for: TestLogin (LoginEventSO)"));
    EXPECT_TRUE(harness.log().Contains(engine::LogLevel::Error, "Save Failed: TestLogin"));
    EXPECT_EQ(ctrl->SaveData().Process, 0);
    EXPECT_FALSE(ctrl->SaveData().LastClaimedDate.has_value());
    EXPECT_FALSE(ctrl->IsClaimed());
    EXPECT_TRUE(badge->activeSelf());

    // Removes the file blocking the folder, and the working storage is added again under the same
    // key. The same controller must then claim on the same day, without a restart.
    std::filesystem::remove_all(harness.dataDir() / "SaveLocal");
    DataManager::Instance().AddStorage(std::make_shared<LocalStorage>(GameManager::SAVE_LOCAL_TYPE));
    EXPECT_TRUE(Claim(ctrl));
    EXPECT_EQ(SavedFile()["Process"], 1);
  }
}

TEST_F(LoginCalendar, TheButtonWaitsForTheRequiredLevel) {
  UserData::Instance().SetExp(0);  // level 1
  TestLoginCtrl* ctrl = MakeCalendar(2);
  EXPECT_FALSE(ButtonShown(ctrl));
  UserData::Instance().AddExp(100);  // level 2, "OnLvUp"
  EXPECT_TRUE(ButtonShown(ctrl));
  EXPECT_TRUE(badge->activeSelf());
}

TEST_F(LoginCalendar, OutsideTheWindowTheButtonStaysHidden) {
  asset.TimeStartEvent = "10/04/yyyy 00:00:00";
  TestLoginCtrl* ctrl = MakeCalendar();
  EXPECT_FALSE(ButtonShown(ctrl));
  // Gaining experience can bring a level-up, which shows the button in the previous test. Here it
  // must not override the dates: 5 April is before the 10th.
  UserData::Instance().AddExp(1000);
  EXPECT_FALSE(ButtonShown(ctrl));
}

TEST_F(LoginCalendar, StoredDayTextsAreReadLeniently) {
  struct Case {
    const char* text;
    bool claimedToday;
  };
  const Case cases[] = {
      {"2026-04-04T17:00:00.0000000Z", true},   // as written
      {"2026-04-04T17:00:00Z", true},           // fewer fraction digits
      {"2026-04-05T00:00:00+07:00", true},      // the local midnight with its offset
      {"2026-04-05", true},                     // a bare local date
      {"4/5/2026 00:00:00", true},              // an invariant culture text
      {"2026-04-03T17:00:00.0000000Z", false},  // the day before
      {"05.04.2026", false},                    // unreadable: today counts as unclaimed
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::filesystem::create_directories(harness.dataDir() / "SaveLocal");
    // The temporary stream closes at the end of the statement, so the record is complete on disk
    // before the restart loads it.
    std::ofstream(harness.dataDir() / "SaveLocal" / "TestLogin.json")
        << nlohmann::json{{"LoginName", "TestLogin"}, {"LastClaimedDate", c.text}, {"Process", 1}}.dump();
    Restart();
    TestLoginCtrl* ctrl = MakeCalendar();
    EXPECT_EQ(ctrl->IsClaimed(), c.claimedToday);
    EXPECT_EQ(badge->activeSelf(), !c.claimedToday);
  }
}

// A value of the wrong kind rejects the whole record, and a fractional number counts as wrong,
// even 1e30. Whole numbers out of range are clamped instead: -4 becomes 0 and 99999999999 becomes
// the largest 32-bit int.
TEST(LoginEventRecord, WrongKindsAreNoRecordAndCountsAreClamped) {
  EXPECT_FALSE(LoginEvent::FromJson(nlohmann::json::array()).has_value());
  EXPECT_FALSE(LoginEvent::FromJson(nlohmann::json{{"Process", "two"}}).has_value());
  EXPECT_FALSE(LoginEvent::FromJson(nlohmann::json{{"Process", 1.5}}).has_value());
  EXPECT_FALSE(LoginEvent::FromJson(nlohmann::json{{"LastClaimedDate", 7}}).has_value());
  EXPECT_EQ(LoginEvent::FromJson(nlohmann::json{{"Process", -4}})->Process, 0);
  EXPECT_EQ(LoginEvent::FromJson(nlohmann::json{{"Process", 1e30}}), std::nullopt);
  EXPECT_EQ(LoginEvent::FromJson(nlohmann::json{{"Process", 99999999999LL}})->Process, 2147483647);
  const LoginEvent record{"Easter", "2026-04-04T17:00:00.0000000Z", 3};
  // Writing a record to JSON and reading it back must give an equal one, with the day's text
  // unchanged.
  EXPECT_EQ(LoginEvent::FromJson(nlohmann::json(record)), record);
}

TEST_F(LoginCalendar, AnUnknownStateIsRefused) {
  TestLoginCtrl* ctrl = MakeCalendar();
  // The cast makes a value outside the states the controller handles, which must raise an
  // exception and not be ignored.
  EXPECT_THROW(ctrl->SetEventState(static_cast<LoginEventCtrl::EventState>(7)), std::out_of_range);
}

}  // namespace
