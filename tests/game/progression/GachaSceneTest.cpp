// The gacha wheel on the real scene, opened from home by taps: four spins a day (the first free,
// the others after a video, a refused video spinning nothing), the weight table per spin number,
// the prizes and counters kept across a restart, the day's reset by the full local date, a quit
// before the claim keeping the prize, and a second skin slot after the last gacha skin paying
// its coins.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "../../support/BannerClearance.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/sdk/AdMediation.h"
#include "engine/testing/Harness.h"
#include "engine/text/DateTime.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/LocalDateText.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/ui/TutorialCtrl.h"
#include "game/core/LevelUtils.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/GachaPopup.h"
#include "game/progression/ItemDecorManager.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/UIManager.h"

namespace {

constexpr const char* kGachaBtn = "Canvas/HomePanel/Buttons/GachaBtn";
constexpr const char* kSpinBtn = "Canvas/GachaPopup/Popup/SpinBtn";
constexpr const char* kClaimBtn = "Canvas/PopupClaimRewardGacha/Popup/ClaimBtn";
constexpr const char* kHideBtn = "Canvas/GachaPopup/Popup/HideBtn";

GachaPopup* Gacha() { return UIManager::Instance()->GachaPopup(); }
std::string Bag() { return engine::Preferences::GetString(GachaPopup::REWARD_SPIN_TODAY, "?"); }
bool Active(const char* path) {
  engine::GameObject* o = engine::testing::UiDriver::Find(path);
  return o && o->activeInHierarchy();
}

// Counts "OnGacha" deliveries that carry a wheel slot.
struct TopicCounter {
  int count = 0;
  void On(const std::any& data) {
    if (std::any_cast<DataSpineReward>(&data)) ++count;
  }
};

class GachaScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::sdk::AdMediation::Instance().rewarded.script.closeAfterSeconds = 0.2;
    // A returning player at the wheel's level, past the first announcements.
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    Start();
    UserData::Instance().SetExp(LevelUtils::GetRangeExp(LevelUtils::UserType, 4)->first);
    Restart();
  }
  void Start() {
    engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);  // past the first run, whose tutorial hides the button
    game::RegisterGameTypes();
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
    harness.Seconds(3.5f);  // loading, then home
    topics.count = 0;
    Qo::Observer::Instance().AddObserver(ObserverTopic::OnGacha, Qo::ObserverCallback(&topics, &TopicCounter::On));
  }
  void Restart(int days = 0) {
    if (days) engine::Clock::Advance(std::chrono::hours(24 * days));
    harness.Restart();
    Start();
  }
  // Spin n of the day draws bag position n (0-based), so the wheel's eight slots are won in
  // the order 0, 2, 4, 6.
  static void StepTables() {
    Gacha()->dataSpinGacha->ratioSpinData = {{{100}}, {{0, 100}}, {{0, 0, 100}}, {{0, 0, 0, 100}}};
  }
  void Open() {
    ASSERT_TRUE(ui.Click(kGachaBtn));
    harness.Seconds(1.0f);
    ASSERT_TRUE(Gacha()->gameObject().activeSelf());
    testsupport::ExpectClearOfBanner("the gacha wheel");
  }
  // Taps spin, waits out the turn and the pause; true when the claim dialog came up.
  bool TapSpin() {
    ui.Click(kSpinBtn);
    harness.Seconds(1.0f);  // a video, when one is asked, closes in this time
    harness.FramesUntil([] { return !Gacha()->Spinning(); }, 10.0f);
    harness.Frames(2);
    return Gacha()->popupClaimRewardGacha->gameObject().activeSelf();
  }
  void Claim() {
    testsupport::ExpectClearOfBanner("the gacha's claim dialog");
    ASSERT_TRUE(ui.Click(kClaimBtn));
    harness.Seconds(1.5f);
  }
  std::string CountText() { return Gacha()->textCountGachaInDay->text(); }

  engine::testing::Harness harness;
  engine::testing::UiDriver ui;
  TopicCounter topics;
};

TEST_F(GachaScene, FourSpinsADayTheFirstFreeTheRestByVideoKeptAcrossARestart) {
  StepTables();
  const int coins = UserData::Instance().GetCoin();
  Open();
  EXPECT_EQ(CountText(), "0/4");
  EXPECT_FALSE(Gacha()->iconAd->enabled());
  EXPECT_EQ(Bag(), ",0,1,2,3,4,5,6,7");

  ASSERT_TRUE(TapSpin());  // free
  EXPECT_EQ(GachaPopup::NUMBER_SPIN_TODAY(), 1);
  EXPECT_EQ(Bag(), ",1,2,3,4,5,6,7");
  EXPECT_EQ(CountText(), "1/4");
  EXPECT_TRUE(Gacha()->iconAd->enabled());
  EXPECT_EQ(topics.count, 1);
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + 100);  // paid at the spin
  Claim();
  EXPECT_FALSE(Gacha()->popupClaimRewardGacha->gameObject().activeSelf());
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + 100);  // not twice

  // A refused video spins nothing and charges nothing.
  engine::sdk::AdMediation::Instance().rewarded.script.rewardEarned = false;
  EXPECT_FALSE(TapSpin());
  EXPECT_EQ(GachaPopup::NUMBER_SPIN_TODAY(), 1);
  EXPECT_EQ(Bag(), ",1,2,3,4,5,6,7");
  EXPECT_EQ(topics.count, 1);

  engine::sdk::AdMediation::Instance().rewarded.script.rewardEarned = true;
  const int slotCoins[] = {200, 300, 150};  // slots 2, 4 and 6
  int paid = 100;
  for (int spin = 1; spin < 4; ++spin) {
    SCOPED_TRACE("spin " + std::to_string(spin + 1));
    ASSERT_TRUE(TapSpin());
    paid += slotCoins[spin - 1];
    EXPECT_EQ(UserData::Instance().GetCoin(), coins + paid);
    EXPECT_EQ(GachaPopup::NUMBER_SPIN_TODAY(), spin + 1);
    Claim();
  }
  EXPECT_EQ(Bag(), ",1,3,5,7");
  EXPECT_EQ(topics.count, 4);
  EXPECT_EQ(CountText(), "4/4");
  EXPECT_TRUE(Active("Canvas/GachaPopup/Popup/SpinOff"));
  EXPECT_TRUE(Gacha()->textOutOfSpin->enabled());
  EXPECT_FALSE(Active(kSpinBtn));
  Gacha()->ClickSpin();  // a fifth request does nothing
  harness.Seconds(6.0f);
  EXPECT_EQ(GachaPopup::NUMBER_SPIN_TODAY(), 4);
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + paid);

  // Later the same day, after a restart: everything kept.
  ASSERT_TRUE(ui.Click(kHideBtn));
  harness.Seconds(1.0f);
  Restart();
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + paid);
  Open();
  EXPECT_EQ(CountText(), "4/4");
  EXPECT_EQ(Bag(), ",1,3,5,7");
  EXPECT_FALSE(Active(kSpinBtn));
  ASSERT_TRUE(ui.Click(kHideBtn));
  harness.Seconds(1.0f);

  // The next day: a full bag and four spins, the first free again.
  Restart(1);
  StepTables();
  Open();
  EXPECT_EQ(CountText(), "0/4");
  EXPECT_EQ(Bag(), ",0,1,2,3,4,5,6,7");
  EXPECT_FALSE(Gacha()->iconAd->enabled());
  engine::sdk::AdMediation::Instance().rewarded.script.rewardEarned = false;
  ASSERT_TRUE(TapSpin());  // no video asked
  EXPECT_EQ(GachaPopup::NUMBER_SPIN_TODAY(), 1);
}

TEST_F(GachaScene, TheDayResetsOnAnyOtherLocalDateAYearLaterIncluded) {
  const engine::DateTime today = engine::DateTime::Today();
  struct Case {
    const char* what;
    std::string date;  // "DATE_LAST_SPIN", empty for a save without it
    int dayOfYear;     // "DAY_LAST_SPIN"
    bool reset;
  };
  const Case cases[] = {
      {"today", LocalDateText::Write(today), today.DayOfYear(), false},
      {"yesterday", LocalDateText::Write(today.AddDays(-1)), today.AddDays(-1).DayOfYear(), true},
      {"a year ago on the same day", LocalDateText::Write(today.AddYears(-1)), today.DayOfYear(), true},
      {"an older save, today's day of the year", "", today.DayOfYear(), false},
      {"an older save, another day", "", today.DayOfYear() + 1, true},
      {"an unreadable date", "soon", today.DayOfYear(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Preferences::SetInt(GachaPopup::NUMBER_SPIN_TODAY_KEY, 4);
    engine::Preferences::SetString(GachaPopup::REWARD_SPIN_TODAY, ",1,3,5,7");
    engine::Preferences::SetInt(GachaPopup::DAY_LAST_SPIN, c.dayOfYear);
    if (c.date.empty()) engine::Preferences::DeleteKey(GachaPopup::DATE_LAST_SPIN);
    else engine::Preferences::SetString(GachaPopup::DATE_LAST_SPIN, c.date);
    Open();
    EXPECT_EQ(CountText(), c.reset ? "0/4" : "4/4");
    EXPECT_EQ(Bag(), c.reset ? ",0,1,2,3,4,5,6,7" : ",1,3,5,7");
    EXPECT_EQ(Active(kSpinBtn), c.reset);
    ASSERT_TRUE(ui.Click(kHideBtn));
    harness.Seconds(1.0f);
  }
}

TEST_F(GachaScene, AQuitBeforeTheClaimKeepsThePrize) {
  StepTables();
  const int coins = UserData::Instance().GetCoin();
  Open();
  ASSERT_TRUE(TapSpin());  // slot 0, 100 coins; the claim dialog is up
  Restart();
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + 100);
  EXPECT_EQ(GachaPopup::NUMBER_SPIN_TODAY(), 1);
  EXPECT_EQ(Bag(), ",1,2,3,4,5,6,7");
}

TEST_F(GachaScene, TheSkinSlotsGiveTheLastGachaSkinThenTheirCoins) {
  // Slots 1 and 5 are skin slots; of the gacha skins all but the last are owned.
  std::vector<int> gachaSkins;
  for (const ItemDecorData* item :
       ItemDecorManager::Instance()->GetItemByUnlockType(TypeItemDecor::skin, TypeUnlockItemDecor::gacha))
    gachaSkins.push_back(item->id);
  ASSERT_GE(gachaSkins.size(), 2u);
  for (std::size_t i = 0; i + 1 < gachaSkins.size(); ++i)
    ItemDecorManager::UnlockItem(TypeItemDecor::skin, gachaSkins[i]);
  Restart();  // whether a gacha skin is left is read at start
  ASSERT_TRUE(ItemDecorManager::existSkinGacha());
  ASSERT_EQ(ItemDecorManager::ID_SKIN_GACHA_IN_DAY(), gachaSkins.back());
  Gacha()->dataSpinGacha->ratioSpinData = {{{100}}, {{100}}, {{100}}, {{100}}};
  engine::Preferences::SetString(GachaPopup::DATE_LAST_SPIN, LocalDateText::Write(engine::DateTime::Today()));
  engine::Preferences::SetString(GachaPopup::REWARD_SPIN_TODAY, ",1,5,0,2");
  engine::Preferences::SetInt(GachaPopup::NUMBER_SPIN_TODAY_KEY, 0);
  const int coins = UserData::Instance().GetCoin();
  engine::sdk::AdMediation::Instance().rewarded.script.rewardEarned = true;
  Open();

  ASSERT_TRUE(TapSpin());  // slot 1: the skin, owned and worn
  EXPECT_TRUE(ItemDecorManager::IsOwnerItem(TypeItemDecor::skin, gachaSkins.back()));
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::skin), gachaSkins.back());
  EXPECT_TRUE(Active("Canvas/PopupClaimRewardGacha/Popup/Skin"));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins);
  Claim();

  ASSERT_TRUE(TapSpin());  // slot 5: no gacha skin left, so its coins
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + Gacha()->dataSpinGacha->reward[5].amount);
  EXPECT_TRUE(Active("Canvas/PopupClaimRewardGacha/Popup/Coin"));
  EXPECT_FALSE(Active("Canvas/PopupClaimRewardGacha/Popup/Skin"));
  EXPECT_EQ(ItemDecorManager::GetIdEquipCurrent(TypeItemDecor::skin), gachaSkins.back());
  Claim();
  // The wheel's skin slots show coins now.
  for (int slot : {1, 5}) EXPECT_TRUE(Gacha()->spinController->listReward[slot]->isCoin) << slot;

  Restart();
  EXPECT_TRUE(ItemDecorManager::IsOwnerItem(TypeItemDecor::skin, gachaSkins.back()));
  EXPECT_EQ(UserData::Instance().GetCoin(), coins + Gacha()->dataSpinGacha->reward[5].amount);
}

}  // namespace
