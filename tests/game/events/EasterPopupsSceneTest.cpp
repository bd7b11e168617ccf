// The Easter dialogs on the real scene in the Easter window: the egg information lines with
// their reward icons (the lock first, redrawn on enabling), and the event announcement's time
// left, its once-per-run close and its page that leads to the egg-catch panel.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/LoadHooks.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/core/EasterEggSO.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/UserData.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterEventPanel.h"
#include "game/events/EasterEventPopup.h"
#include "game/events/EasterIconCtrl.h"
#include "game/events/EasterInfoPopup.h"
#include "game/events/EasterLineInfoCtrl.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/TutorialCtrl.h"
#include "game/ui/UIManager.h"

namespace {

using engine::testing::UiDriver;

// Opens the Easter dialogs on the loaded main scene and checks what they show and where they lead.
// The clock stands late in the window so that the announcement has a known time left. The
// information dialog is compared with the egg data behind its lines, and one of its icons is then
// redrawn with other rewards. The announcement is left in two ways, by its close button and by its
// play page, and both must stop it from being offered again in this run.
engine::testing::HarnessOptions InEaster() {
  engine::testing::HarnessOptions options;
  // 2026-04-24 20:55 UTC: 1 day, 3 hours and 4 minutes before the window ends at 25 April 23:59:59.
  options.now = std::chrono::system_clock::time_point(std::chrono::seconds(1777064100));
  return options;
}

// A null object counts as not active, and so does one whose parent is switched off.
bool Active(engine::GameObject* o) { return o && o->activeInHierarchy(); }

class EasterPopups : public ::testing::Test {
 protected:
  // The preferences are written before the scene loads, so that whatever it reads from them at its
  // start finds them set.
  void SetUp() override {
    engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
    engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
    engine::Preferences::SetInt(TutorialCtrl::TUTORIAL_KEY, 1);
    game::RegisterGameTypes();
    engine::LoadHooks::Begin(harness.runtime());
    engine::LoadScene("Scenes/Main");
    harness.Seconds(3.5f);
    // Found only once the scene has started and the controller has registered, hence the wait
    // before it.
    easter = HolidayEventManager::Instance()->GetEvent<EasterEventCtrl>();
    ASSERT_NE(easter, nullptr);
  }
  engine::testing::Harness harness{InEaster()};
  UiDriver ui;
  EasterEventCtrl* easter = nullptr;
};

// What one icon shows: the name of its only active picture.
std::string Shown(EasterIconCtrl& icon) {
  // Joins the active children in their order with a plus sign, so a framed item reads as
  // Frame+Decor and a second picture left on by mistake shows up in the text.
  std::string shown;
  for (engine::GameObject* child : icon.gameObject().Children())
    if (child->activeSelf()) shown += (shown.empty() ? "" : "+") + child->name();
  return shown;
}

// The four lines must follow the order of the ranks, and the normal egg's own picture may be
// active on the first line alone.
TEST_F(EasterPopups, InfoLinesListEveryRankWithItsRewardsLockedUntilOwned) {
  auto* info = UIManager::Instance()->Get<EasterInfoPopup>();
  info->ShowPopup(nullptr);
  harness.Seconds(1.0f);
  ASSERT_EQ(info->LineInfos().size(), 4u);
  const char* ranks[] = {"Normal", "Silver", "Gold", "Diamond"};
  for (int i = 0; i < 4; ++i) {
    EasterLineInfoCtrl* line = info->LineInfos()[static_cast<std::size_t>(i)].Get();
    ASSERT_TRUE(line->EasterEgg() && line->_eggNameTxt && line->_rewardHolder);
    EXPECT_EQ(line->EasterEgg()->name(), ranks[i]);
    EXPECT_EQ(line->_eggNameTxt->text(), ranks[i]);
    EXPECT_EQ(Active(line->_normalEggIcon.Get()), i == 0);
  }
  EasterLineInfoCtrl* diamond = info->LineInfos()[3].Get();
  std::vector<EasterIconCtrl*> icons =
      diamond->_rewardHolder->content()->GetComponentsInChildren<EasterIconCtrl>(false);
  ASSERT_EQ(icons.size(), diamond->EasterEgg()->Rewards.size());
  for (EasterIconCtrl* icon : icons) {
    SCOPED_TRACE(icon->Reward());
    // The player owns none of these items yet, so what is not a coin reward shows the lock. A coin
    // reward carries numbers after its name, as in coin.50.100.10, hence the search for a part of
    // the text.
    EXPECT_EQ(Shown(*icon), icon->Reward().find("coin") != std::string::npos ? "Coin" : "Lock");
  }

  // Owned now: the next enabling draws the item itself.
  UserData::Instance().AddItem("skin12");
  EasterIconCtrl* skin = nullptr;
  for (EasterIconCtrl* icon : icons)
    if (icon->Reward() == "skin12") skin = icon;
  ASSERT_NE(skin, nullptr);
  // Gaining the item does not redraw an icon that is already on screen; it keeps the lock until it
  // is enabled again.
  EXPECT_EQ(Shown(*skin), "Lock");
  skin->gameObject().SetActive(false);
  skin->gameObject().SetActive(true);
  EXPECT_EQ(Shown(*skin), "Character");

  struct Case {
    const char* reward;
    bool lockNotKnown;
    const char* shown;
  };
  // One icon is reused for all rows, so each drawing must also clear the pictures of the row
  // before. With the flag on, decor5 is locked because it is not owned; with it off, the same
  // reward is drawn openly. Hearts, coupons and coins show no lock even with the flag on.
  for (const Case& c :
       {Case{"heart", true, "Heart"}, Case{"coupon", true, "Coupon"}, Case{"coin.50.100.10", true, "Coin"},
        Case{"decor5", true, "Lock"}, Case{"decor5", false, "Frame+Decor"}, Case{"bg6", false, "Frame+Bg"},
        Case{"pet3", false, "Pet"}}) {
    SCOPED_TRACE(c.reward);
    // Set before SetRewardIcon, which draws at once with the flag as it stands.
    skin->_lockNotKnown = c.lockNotKnown;
    skin->SetRewardIcon(c.reward);
    EXPECT_EQ(Shown(*skin), c.shown);
  }
}

// About 4.5 seconds have run by the time of the check, so some 1 day, 3 hours, 4 minutes and 54
// seconds remain; the seconds are dropped from the text.
TEST_F(EasterPopups, TheAnnouncementCountsDownAndIsOfferedOncePerRun) {
  auto* popup = UIManager::Instance()->Get<EasterEventPopup>();
  popup->ShowPopup(nullptr);
  harness.Seconds(1.0f);
  EXPECT_EQ(popup->_timeLeftTxt->text(), "1d 3h 4m left");
  ASSERT_TRUE(ui.Click("Canvas/EasterEventPopup/Popup/HideBtn"));
  harness.Seconds(1.0f);
  EXPECT_FALSE(Active(&popup->gameObject()));
  EXPECT_FALSE(easter->NeedShowPopupEvent());
}

TEST_F(EasterPopups, ThePlayPageClosesTheAnnouncementAndOpensTheEggCatchPanel) {
  auto* popup = UIManager::Instance()->Get<EasterEventPopup>();
  popup->ShowPopup(nullptr);
  harness.Seconds(1.0f);
  popup->_slider->NextPage();
  // Gives the slider time to bring in the page with the play button before it is tapped.
  harness.Seconds(1.0f);
  ASSERT_TRUE(ui.Click("Canvas/EasterEventPopup/Popup/Slider/MiniGamePage/PlayBtn"));
  harness.Seconds(2.0f);
  EXPECT_FALSE(Active(&popup->gameObject()));
  // Leaving through the play page uses up the offer just as the close button does.
  EXPECT_FALSE(easter->NeedShowPopupEvent());
  EXPECT_TRUE(Active(&UIManager::Instance()->Get<EasterEventPanel>()->gameObject()));
}

}  // namespace
