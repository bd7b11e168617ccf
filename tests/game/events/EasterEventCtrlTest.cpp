// The Easter controller's record: loading (default, corrupt file), the daily heart refill, the
// currencies, nest assignment and egg lookups, each change saved and then announced.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameLibrary.h"
#include "game/core/DataManager.h"
#include "game/core/HolidayEventCalendarSO.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/LocalStorage.h"
#include "game/events/EasterCurrencyBar.h"
#include "game/events/EasterEventCtrl.h"

namespace {

using engine::LogLevel;
using nlohmann::json;

// Drives the Easter controller on a bare object, in a harness with a chosen clock and time zone,
// and checks both its getters and the JSON file it leaves on disk. A test may write that file
// first; starting the controller then loads it, refills hearts on a new day and saves. Saves
// finish some frames after the call that caused them, so the tests count change announcements and
// wait for an exact total before they read the file. That count runs on from start-up unless a
// test resets it.
constexpr int64_t kApril5At3Utc = 1775358000;  // 2026-04-05 03:00 UTC, inside the Easter window
constexpr int kPlus7 = 7 * 3600;
// Local midnight of 5 April at +7, as stored.
constexpr const char* kApril5AtPlus7 = "2026-04-04T17:00:00.0000000Z";

// Clock and zone are set apart because the stored login day is a local midnight: 03:00 UTC at +7
// is 10:00 on 5 April, and that day began at 17:00 UTC on the 4th.
engine::testing::HarnessOptions At(int64_t utcSeconds, int utcOffset) {
  engine::testing::HarnessOptions options;
  options.now = std::chrono::system_clock::time_point(std::chrono::seconds(utcSeconds));
  options.utcOffsetSeconds = utcOffset;
  return options;
}

// The defaults put the harness at 5 April, +7; a derived fixture can pass its own moment, as the
// January one does. The harness is built in the constructor, so the time is set before SetUp
// creates the first object.
class EasterRecord : public ::testing::Test {
 protected:
  explicit EasterRecord(int64_t utcSeconds = kApril5At3Utc, int utcOffset = kPlus7)
      : harness(At(utcSeconds, utcOffset)) {}

  void SetUp() override {
    game::RegisterGameTypes();
    // Storage and calendar come before a controller is enabled: the one keeps its record, the
    // other tells whether the Easter window is open.
    DataManager::Instance().AddStorage(std::make_shared<LocalStorage>(EasterEventCtrl::STORAGE));
    auto* events = engine::GameObject::Create("Events")->AddComponent<HolidayEventManager>();
    events->_holidayEventCalendarSo =
        engine::Resources::Load<HolidayEventCalendarSO>("SO/HolidayEventCalendar/HolidayEventCalendar");
  }

  std::filesystem::path RecordPath() const { return harness.dataDir() / "SaveLocal" / "UserEasterEvent.json"; }
  // Has an effect on the start only if called before StartEaster, which loads the record.
  void WriteRecord(const std::string& text) {
    std::filesystem::create_directories(RecordPath().parent_path());
    ASSERT_TRUE(engine::Files::WriteAllText(RecordPath(), text));
  }
  // Reads the disk as it is now, so wait for the save first. Text that is not JSON makes the parse
  // throw, which fails the test.
  json SavedRecord() const { return json::parse(engine::Files::ReadAllText(RecordPath()).text); }

  // The controller started on the home screen with a button, its load and start-up saves done.
  EasterEventCtrl* StartEaster(int maxHeart = 3, int expectedSaves = -1) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("EasterEventCtrl");
    // Kept inactive until the fields and the listener are set: enabling starts the load, and the
    // start-up saves have to be counted too.
    go->SetActive(false);
    auto* ctrl = go->AddComponent<EasterEventCtrl>();
    ctrl->_maxHeart = maxHeart;
    ctrl->_showLv = 1;
    ctrl->_easterEventBtn =
        engine::GameObject::Create<engine::RectTransform>("EasterEventBtn", go)->AddComponent<engine::Button>();
    ctrl->onChangeData.Add([this] { ++announced; });
    go->SetActive(true);
    EXPECT_TRUE(harness.FramesUntil([ctrl] { return ctrl->IsLoaded(); }, 5.0f));
    // A negative count skips this wait, and start-up saves may then still be on their way when the
    // controller is returned.
    if (expectedSaves >= 0) {
      EXPECT_TRUE(WaitForAnnouncements(expectedSaves));
    }
    return ctrl;
  }
  // The count is a running total, not the number of new announcements: with 1 from start-up, one
  // more change is awaited as 2. Too many fail as well as too few.
  bool WaitForAnnouncements(int count) {
    bool reached = harness.FramesUntil([&] { return announced >= count; }, 5.0f);
    harness.Frames(3);  // nothing more is on its way
    return reached && announced == count;
  }

  engine::testing::Harness harness;
  int announced = 0;
};

// The refill and the login day are two separate saves. The default record holds 3 hearts, so a
// maximum of 5 forces a refill here, while the tests that start with a maximum of 3 see just the
// day's save.
TEST_F(EasterRecord, FirstStartTakesTheDefaultRecordRefillsTheHeartsAndSavesToday) {
  EasterEventCtrl* easter = StartEaster(/*maxHeart=*/5, /*expectedSaves=*/2);  // the refill, then the day
  EXPECT_TRUE(harness.log().Contains(LogLevel::Info, "Load default data for UserEasterEvent data!"));
  EXPECT_EQ(HolidayEventManager::Instance()->GetEvent<EasterEventCtrl>(), easter);
  EXPECT_TRUE(easter->_easterEventBtn->gameObject().activeSelf());
  EXPECT_EQ(easter->GetHeartAmount(), 5);
  EXPECT_EQ(easter->GetCouponAmount(), 2);
  json saved = SavedRecord();
  EXPECT_EQ(saved["Heart"], 5);
  EXPECT_EQ(saved["Coupon"], 2);
  EXPECT_EQ(saved["LastLogin"], kApril5AtPlus7);
  EXPECT_TRUE(saved["Eggs"].is_array());
}

// One stored record and the start expected from it. The number of saves shows whether a refill
// took place: the login day alone makes 1, a refill before it makes 2.
struct RestartCase {
  const char* name;
  std::string lastLogin;
  int heart;
  int maxHeart;
  int expectedHeart;
  int expectedSaves;
};

class EasterRestart : public EasterRecord, public ::testing::WithParamInterface<RestartCase> {};

// A refill lifts the count to the maximum but leaves a higher one alone: with a maximum of 3, 1
// becomes 3 and 5 stays 5. The record holds 4 coupons where the default has 2, which proves that
// the file was read.
TEST_P(EasterRestart, HeartsRefillOnlyOnANewDayAndNeverDrop) {
  const RestartCase& c = GetParam();
  WriteRecord(json{{"Coupon", 4}, {"Heart", c.heart}, {"LastLogin", c.lastLogin}, {"Eggs", json::array()}}.dump());
  EasterEventCtrl* easter = StartEaster(c.maxHeart, c.expectedSaves);
  EXPECT_EQ(easter->GetHeartAmount(), c.expectedHeart);
  EXPECT_EQ(easter->GetCouponAmount(), 4);
  EXPECT_FALSE(harness.log().Contains(LogLevel::Info, "Load default data for UserEasterEvent data!"));
  json saved = SavedRecord();
  EXPECT_EQ(saved["Heart"], c.expectedHeart);
  EXPECT_EQ(saved["LastLogin"], kApril5AtPlus7);
}

// 17:00 UTC on 3 April is local midnight of 4 April at +7, one day back. On the same day even 0
// hearts stay 0, yet the day is saved once.
INSTANTIATE_TEST_SUITE_P(Days, EasterRestart,
                         ::testing::Values(RestartCase{"SameDay", kApril5AtPlus7, 0, 3, 0, 1},
                                           RestartCase{"NewDay", "2026-04-03T17:00:00.0000000Z", 1, 3, 3, 2},
                                           RestartCase{"NewDayAboveMaximum", "2026-04-03T17:00:00.0000000Z", 5, 3, 5,
                                                       1},
                                           // Midnight of the same date seen from UTC+0: another zone is another day.
                                           RestartCase{"OtherTimeZone", "2026-04-05T00:00:00.0000000Z", 0, 3, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CorruptCase {
  const char* name;
  const char* text;
};

class EasterCorrupt : public EasterRecord, public ::testing::WithParamInterface<CorruptCase> {};

// Broken JSON, valid JSON of the wrong types and an array with a wrong element must all end alike.
// One save is expected, since the default's 3 hearts already meet the maximum.
TEST_P(EasterCorrupt, AnUnreadableRecordIsMovedAsideAndTheDefaultUsed) {
  WriteRecord(GetParam().text);
  EasterEventCtrl* easter = StartEaster(3, 1);
  std::filesystem::path aside = RecordPath();
  // Appending with += extends the file name to UserEasterEvent.json.corrupt, beside the record;
  // the / operator would make a child path instead.
  aside += ".corrupt";
  ASSERT_TRUE(std::filesystem::exists(aside));
  EXPECT_EQ(engine::Files::ReadAllText(aside).text, GetParam().text);
  EXPECT_TRUE(harness.log().ContainsSubstring(LogLevel::Error, "moved aside"));
  EXPECT_TRUE(harness.log().Contains(LogLevel::Info, "Load default data for UserEasterEvent data!"));
  EXPECT_EQ(easter->GetCouponAmount(), 2);
  EXPECT_EQ(easter->GetHeartAmount(), 3);
  EXPECT_EQ(SavedRecord()["LastLogin"], kApril5AtPlus7);
}

INSTANTIATE_TEST_SUITE_P(Files, EasterCorrupt,
                         ::testing::Values(CorruptCase{"NotJson", "{\"Coupon\": 3, \"Heart\""},
                                           CorruptCase{"WrongShape", "{\"Coupon\": \"many\", \"Eggs\": {}}"},
                                           CorruptCase{"EggNotAnObject", "{\"Eggs\": [\"normal|egg1\"]}"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Coupons go 2 + 3 = 5, then 5 - 5 = 0, then 7 + 5 = 12. The announcements add up to 1, then 3
// with the two takes that succeed, then 10 with AddHeart, SetCoupon and the five quick adds.
TEST_F(EasterRecord, EachChangeIsSavedOnceAndAnnouncedAfterItsSave) {
  EasterEventCtrl* easter = StartEaster(3, 1);
  // Drops the start-up save, so the totals below count from zero.
  announced = 0;
  int couponsOnDiskWhenAnnounced = -1;
  // Reads the file from inside the announcement: if that came before the write, the old 2 would be
  // found here instead of 5.
  easter->onChangeData.Add([&] { couponsOnDiskWhenAnnounced = SavedRecord()["Coupon"]; });

  easter->AddCoupon(3);
  EXPECT_EQ(announced, 0);  // the write is still on its way
  ASSERT_TRUE(WaitForAnnouncements(1));
  EXPECT_EQ(couponsOnDiskWhenAnnounced, 5);

  EXPECT_FALSE(easter->TakeHeart(4));  // 3 owned: refused, nothing saved
  EXPECT_FALSE(easter->TakeCoupon(6));
  EXPECT_TRUE(easter->TakeHeart(3));
  EXPECT_TRUE(easter->TakeCoupon(5));
  EXPECT_FALSE(easter->TakeHeart(1));  // none left
  // A save from any of the three refused takes would push the total above 3 and fail here.
  ASSERT_TRUE(WaitForAnnouncements(3));
  EXPECT_EQ(easter->GetHeartAmount(), 0);
  EXPECT_EQ(easter->GetCouponAmount(), 0);

  easter->AddHeart(-2);  // taken as given
  easter->SetCoupon(7);
  for (int i = 0; i < 5; ++i) easter->AddCoupon(1);  // quick saves land in order
  ASSERT_TRUE(WaitForAnnouncements(10));
  json saved = SavedRecord();
  EXPECT_EQ(saved["Heart"], -2);
  EXPECT_EQ(saved["Coupon"], 12);
}

// The bars are made after the load, so each draws its count on enabling, without a frame passing.
// A name that is neither currency, here gem, shows 0 throughout.
TEST_F(EasterRecord, CurrencyBarsShowTheirCountAfterEachSave) {
  EasterEventCtrl* easter = StartEaster(3, 1);
  auto makeBar = [](const char* currency) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(currency);
    // Name and text field must be set before enabling, which does the first drawing.
    go->SetActive(false);
    auto* bar = go->AddComponent<EasterCurrencyBar>();
    bar->m_CurrencyName = currency;
    bar->m_CurrencyTxt = go->AddComponent<engine::Text>();
    go->SetActive(true);
    return bar;
  };
  EasterCurrencyBar* coupons = makeBar(EasterCurrencyBar::COUPON_NAME);
  EasterCurrencyBar* hearts = makeBar(EasterCurrencyBar::HEART_NAME);
  EasterCurrencyBar* other = makeBar("gem");
  EXPECT_EQ(coupons->m_CurrencyTxt->text(), "2");
  EXPECT_EQ(hearts->m_CurrencyTxt->text(), "3");
  EXPECT_EQ(other->m_CurrencyTxt->text(), "0");

  easter->AddCoupon(4);
  easter->TakeHeart(1);
  EXPECT_EQ(coupons->m_CurrencyTxt->text(), "2");  // redrawn after the save, not at the change
  ASSERT_TRUE(WaitForAnnouncements(3));
  EXPECT_EQ(coupons->m_CurrencyTxt->text(), "6");
  EXPECT_EQ(hearts->m_CurrencyTxt->text(), "2");
  EXPECT_EQ(other->m_CurrencyTxt->text(), "0");
}

// The nest stays -1 because AddEgg assigns it. Lookups ignore it: RemoveEgg finds the egg in nest
// 0 through a value made here.
UserEasterEgg Egg(const char* text, const char* takeAt) { return UserEasterEgg{text, takeAt, -1}; }

// GetNestIndex gives the nest the next egg will take, or -1 once all nine are taken.
TEST_F(EasterRecord, EggsTakeTheLowestFreeNestAndFreedNestsAreReused) {
  EasterEventCtrl* easter = StartEaster(3, 1);
  for (int i = 0; i < 9; ++i) {
    EXPECT_TRUE(easter->CanTakeEgg());
    EXPECT_EQ(easter->GetNestIndex(), i);
    // Hours 00 to 08 keep the nine eggs distinct, so the removal below can pick out one of them by
    // its time.
    easter->AddEgg(Egg("normal|egg1", ("2026-04-05T0" + std::to_string(i) + ":00:00.0000000Z").c_str()));
  }
  EXPECT_FALSE(easter->CanTakeEgg());
  EXPECT_EQ(easter->GetNestIndex(), -1);
  easter->AddEgg(Egg("gold|gold", "2026-04-05T10:00:00.0000000Z"));  // kept, in no nest
  EXPECT_EQ(easter->GetEggs().back().NestIndex, -1);
  EXPECT_EQ(easter->GetSlots(), std::vector<bool>(9, true));

  easter->RemoveEgg(Egg("normal|egg1", "2026-04-05T00:00:00.0000000Z"));  // the egg of nest 0
  EXPECT_EQ(easter->GetEggs().size(), 9u);
  EXPECT_EQ(easter->GetEggs().front().NestIndex, 1);  // later eggs moved up
  EXPECT_EQ(easter->GetNestIndex(), 0);
  easter->AddEgg(Egg("silver|silver", "2026-04-05T11:00:00.0000000Z"));
  EXPECT_EQ(easter->GetEggs().back().NestIndex, 0);
  // One start-up save, ten adds, one removal and one more add: 13.
  ASSERT_TRUE(WaitForAnnouncements(1 + 10 + 1 + 1));

  json saved = SavedRecord()["Eggs"];
  ASSERT_EQ(saved.size(), 10u);
  // After the removal the eggs of nests 1 to 8 hold places 0 to 7, which leaves gold at 8 and
  // silver at 9. The freed nest went to the newly added egg, not to the one already kept without a
  // nest.
  EXPECT_EQ(saved[8]["Egg"], "gold|gold");
  EXPECT_EQ(saved[8]["NestIndex"], -1);
  EXPECT_EQ(saved[9]["NestIndex"], 0);
}

// Start-up and three adds make 4 announcements; two skips and one removal bring them to 7.
TEST_F(EasterRecord, EggLookupsMatchTextAndTimeAndActOnTheFirstEqualEgg) {
  EasterEventCtrl* easter = StartEaster(3, 1);
  easter->AddEgg(Egg("normal|egg2", "2026-04-05T01:00:00.0000000Z"));
  easter->AddEgg(Egg("normal|egg2", "2026-04-05T02:00:00.0000000Z"));
  easter->AddEgg(Egg("normal|egg2", "2026-04-05T03:00:00.0000000Z"));
  ASSERT_TRUE(WaitForAnnouncements(4));

  easter->SkipEggHatchingTime(Egg("normal|egg2", "2026-04-05T09:00:00.0000000Z"));  // no such egg
  easter->RemoveEgg(Egg("normal|egg3", "2026-04-05T01:00:00.0000000Z"));
  // The total is already reached, so this call just runs the extra frames in which an unwanted
  // save would show.
  ASSERT_TRUE(WaitForAnnouncements(4));  // nothing saved

  easter->SkipEggHatchingTime(Egg("normal|egg2", "2026-04-05T03:00:00.0000000Z"));
  easter->SkipEggHatchingTime(Egg("normal|egg2", "2026-04-05T02:00:00.0000000Z"));
  // A reference to the controller's own list, so the checks after the removal see the shortened
  // list.
  const auto& eggs = easter->GetEggs();
  EXPECT_EQ(eggs[0].TakeAt, "2026-04-05T01:00:00.0000000Z");
  EXPECT_TRUE(eggs[1].IsHatchingSkipped());
  EXPECT_TRUE(eggs[2].IsHatchingSkipped());
  // Both skipped eggs are now equal: the removal takes the first of them, in nest 1.
  easter->RemoveEgg(Egg("normal|egg2", ""));
  ASSERT_EQ(eggs.size(), 2u);
  EXPECT_EQ(eggs[1].NestIndex, 2);
  ASSERT_TRUE(WaitForAnnouncements(7));
  json saved = SavedRecord()["Eggs"];
  // A skipped egg is saved with a null TakeAt in place of a time.
  EXPECT_TRUE(saved[1]["TakeAt"].is_null());
  EXPECT_EQ(saved[1]["NestIndex"], 2);
}

// Text without a separator serves whole as both rank and skin, a third part is ignored, and letter
// case is kept.
TEST(UserEasterEggTest, RankAndSkinAreTheFirstTwoPartsOfTheText) {
  struct Case {
    const char* egg;
    const char* rank;
    const char* skin;
  };
  for (const Case& c :
       {Case{"normal|egg2", "normal", "egg2"}, Case{"Gold|gold|extra", "Gold", "gold"},
        Case{"diamond", "diamond", "diamond"}, Case{"|egg1", "", "egg1"}, Case{"silver|", "silver", ""}}) {
    SCOPED_TRACE(c.egg);
    UserEasterEgg egg{c.egg, "", -1};
    EXPECT_EQ(egg.GetRank(), c.rank);
    EXPECT_EQ(egg.GetSkin(), c.skin);
  }
}

// Same set-up with another moment: the calendar is loaded, but its Easter window is closed.
class EasterOutsideWindow : public EasterRecord {
 protected:
  EasterOutsideWindow() : EasterRecord(1768471200, 0) {}  // 15 January
};

// The controller is built by hand because StartEaster expects a load to finish.
TEST_F(EasterOutsideWindow, TheControllerRemovesItsButtonAndIsNotRegistered) {
  auto* go = engine::GameObject::Create<engine::RectTransform>("EasterEventCtrl");
  go->SetActive(false);
  auto* ctrl = go->AddComponent<EasterEventCtrl>();
  auto* button = engine::GameObject::Create<engine::RectTransform>("EasterEventBtn", go);
  ctrl->_easterEventBtn = button->AddComponent<engine::Button>();
  go->SetActive(true);
  harness.Frames(3);
  // The reference tests false once the button it pointed to is gone.
  EXPECT_FALSE(ctrl->_easterEventBtn);
  EXPECT_EQ(HolidayEventManager::Instance()->GetEvent<EasterEventCtrl>(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(RecordPath()));
}

}  // namespace
