// The main scene: loading hands over to home, base-type lookups find the ordinary screens, the
// home character idles, thinks with its bubble (drawn only while it thinks) and reacts to taps,
// and the basket question opens.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneLoader.h"
#include "engine/io/Preferences.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiDriver.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/core/MukbangItemSO.h"
#include "game/core/UserData.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/events/XMasPayPanel.h"
#include "game/events/XMasSupermarketPanel.h"
#include "game/supermarket_seafood/PayPanel.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/AskRemoveItemPopup.h"
#include "game/ui/CharInteractState.h"
#include "game/ui/CharStateMachine.h"
#include "game/ui/HomePanel.h"
#include "game/ui/HomePopupCtrl.h"
#include "game/ui/ThoughtBubbleCtrl.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;

// Loads the real main scene for each test and plays it forward with the harness clock, checking
// what a player would see. Most tests first let about 3.5 seconds pass, because home and its
// character only start once loading has handed over. From there they read the character's state by
// name, click through the UI driver or call a manager directly. Experience and preferences are set
// before that wait, so that home wakes up with them.
class MainScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // Types are registered before the scene loads, so that its components can be created from
    // their names.
    game::RegisterGameTypes();
    engine::LoadScene("Scenes/Main");
  }
  // Finds active objects only; a null result is used below to mean that a screen is closed.
  static GameObject* At(const char* path) { return GameObject::Find(path); }
  static CharStateMachine* Character() {
    // The true argument includes inactive children, so the character is found even while home is
    // hidden.
    return UIManager::Instance()->Home()->GetComponentInChildren<CharStateMachine>(true);
  }
  engine::testing::Harness harness;
};

TEST_F(MainScene, LoadingHandsOverToTheHomeScreenAndTheAdsAreTold) {
  // Brackets the hand-over: home is still closed at 1 second and open at 3.5.
  harness.Seconds(1.0f);
  EXPECT_FALSE(UIManager::Instance()->Home()->gameObject().activeSelf());
  harness.Seconds(2.5f);
  EXPECT_TRUE(UIManager::Instance()->Home()->gameObject().activeSelf());
  EXPECT_EQ(At("LoadingPanel"), nullptr);  // inactive now
  EXPECT_TRUE(AdsManager::Instance()->LOADING_DONE());
  EXPECT_EQ(Character()->CurrentState(), "idle");
}

TEST_F(MainScene, BaseTypeLookupsFindTheOrdinaryScreensBeforeTheirSeasonalSubclasses) {
  UIManager* ui = UIManager::Instance();
  // A null screen would also pass the dynamic_cast check below, so its presence is asserted first.
  ASSERT_NE(ui->Supermarket(), nullptr);
  EXPECT_EQ(dynamic_cast<XMasSupermarketPanel*>(ui->Supermarket()), nullptr);
  ASSERT_NE(ui->PayPanel(), nullptr);
  EXPECT_EQ(dynamic_cast<XMasPayPanel*>(ui->PayPanel()), nullptr);
  // The seasonal subclass is in the scene too, so a lookup by base type really has two candidates
  // to choose from.
  EXPECT_NE(ui->XMasSupermarketPanel(), nullptr);
}

TEST_F(MainScene, TheCharacterThinksFromLevelThreeAndATapCutsTheThoughtShort) {
  UserData::Instance().AddExp(100000);  // well past level 3
  // The announcements of that level seen before, so that no dialog covers the character.
  engine::Preferences::SetInt(DailyLoginPopup::FRIST_SHOW_DAILY_LOGIN, 1);
  engine::Preferences::SetInt(HomePopupCtrl::FRIST_SHOW_SUPERMARKET, 1);
  harness.Seconds(3.5f);
  CharStateMachine* machine = Character();
  auto* bubble = machine->GetComponentInChildren<ThoughtBubbleCtrl>(true);
  ASSERT_NE(bubble, nullptr);
  harness.Seconds(8.5f);  // the thought pause
  EXPECT_EQ(machine->CurrentState(), "thought");
  EXPECT_TRUE(bubble->gameObject().activeSelf());

  const bool jelly = bubble->m_CurrentDirect == DirectMode::MakeJelly;
  // The suggestion is picked at run time, so either of the two modes is accepted.
  EXPECT_TRUE(jelly || bubble->m_CurrentDirect == DirectMode::Supermarket);
  engine::testing::UiDriver driver;
  ASSERT_TRUE(driver.Click(&machine->gameObject()));
  // The click only requests the change; the state machine gets two frames to take it up.
  harness.Frames(2);
  EXPECT_EQ(machine->CurrentState(), "interact");
  harness.Seconds(1.5f);  // the surprise plays through
  // The character goes back to idle, not to the interrupted thought.
  EXPECT_EQ(machine->CurrentState(), "idle");
}

TEST_F(MainScene, TheBubbleIsDrawnOnlyWhileTheCharacterThinks) {
  UserData::Instance().AddExp(100000);
  harness.Seconds(3.5f);
  CharStateMachine* machine = Character();
  auto* bubble = machine->GetComponentInChildren<ThoughtBubbleCtrl>(true);
  ASSERT_NE(bubble, nullptr);
  // Drawn: active and not scaled away by its animator.
  auto drawn = [&] { return bubble->gameObject().activeInHierarchy() && bubble->transform().localScale().x > 0.01f; };
  EXPECT_FALSE(drawn());
  // Past the pause of about 8.5 seconds and a little further, so that the bubble's growth has
  // settled at full scale.
  harness.Seconds(9.0f);
  ASSERT_EQ(machine->CurrentState(), "thought");
  EXPECT_TRUE(drawn());
  EXPECT_NEAR(bubble->transform().localScale().x, 1.0f, 0.05f);
  harness.Seconds(5.5f);  // the thought's time is up: back to idle, the bubble hidden but still active
  ASSERT_EQ(machine->CurrentState(), "idle");
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  EXPECT_FALSE(drawn());
}

TEST_F(MainScene, TappingTheBubbleOpensTheSuggestedMode) {
  UserData::Instance().AddExp(100000);
  // 3.5 seconds of loading plus the thought pause of 8.5.
  harness.Seconds(12.0f);
  auto* bubble = Character()->GetComponentInChildren<ThoughtBubbleCtrl>(true);
  ASSERT_TRUE(bubble->gameObject().activeInHierarchy());
  // Read before the press, so that the check uses the mode that was on show even if the press
  // changes it.
  const DirectMode suggested = bubble->m_CurrentDirect;
  bubble->OnPressThoughtBtn();
  harness.Seconds(1.0f);
  if (suggested == DirectMode::MakeJelly) {
    EXPECT_TRUE(UIManager::Instance()->PreCooking()->gameObject().activeSelf());
  } else {
    EXPECT_TRUE(UIManager::Instance()->DoorPanel()->gameObject().activeSelf());
  }
}

TEST_F(MainScene, ATapLeftPendingWhenTheHomeCharacterIsHiddenNeverReplaysOnItsReturn) {
  harness.Seconds(3.5f);
  CharStateMachine* machine = Character();
  auto* tap = machine->GetComponent<CharInteractState>();
  GameObject& home = UIManager::Instance()->Home()->gameObject();
  tap->_canEnter = true;  // a tap in the same frame as the screen is left
  // Off and on again without a frame between, so the pending flag could be cleared only by the
  // hiding or showing itself. Had it survived, the machine would be in interact three frames
  // later.
  home.SetActive(false);
  home.SetActive(true);
  harness.Frames(3);
  EXPECT_EQ(machine->CurrentState(), "idle");
}

TEST_F(MainScene, TheBasketQuestionOpensThroughTheNavigatorWithTheItemsAndConfirmsAtTheTap) {
  harness.Seconds(3.5f);
  // The popup receives pointers into this vector, so it must not be resized or destroyed while the
  // question is open.
  std::vector<SupermarketItemSO> items(2);
  std::vector<bool> answers;
  UIManager::Instance()->ShowAskRemovePopup({&items[0], &items[1]}, [&](bool yes) { answers.push_back(yes); });
  auto* ask = UIManager::Instance()->Get<AskRemoveItemPopup>();
  ASSERT_NE(ask, nullptr);
  EXPECT_TRUE(ask->gameObject().activeSelf());
  // Two items light icons 0 and 1; the spare icon 2 is switched off.
  EXPECT_TRUE(ask->_icons[1]->IsActive());
  EXPECT_FALSE(ask->_icons[2]->IsActive());
  // Lets the popup finish opening before the click; the same wait after the answer lets it close.
  harness.Seconds(0.5f);
  engine::testing::UiDriver driver;
  ASSERT_TRUE(driver.Click(ask->path() + "/Popup/ConfirmBtn"));
  // Compares the whole list, so a second call of the callback would fail as well as a wrong
  // answer.
  EXPECT_EQ(answers, std::vector<bool>{true});
  harness.Seconds(0.5f);
  EXPECT_FALSE(ask->gameObject().activeSelf());
}

// The home menu column's shown buttons, top down: each one button and one spacing below the one
// above, the first at the column's top, so that hidden buttons leave no gaps.
void ExpectMenuColumnClosed() {
  using engine::testing::UiDriver;
  std::vector<float> ys;
  for (GameObject* button : UiDriver::Find("Canvas/HomePanel/Buttons")->Children()) {
    // Hidden buttons are skipped, so the spacing is measured between neighbours that are shown.
    if (!button->activeSelf()) continue;
    ys.push_back(UiDriver::ScreenCenterOf(*button).y);
    EXPECT_NEAR(UiDriver::ScreenCenterOf(*button).x, 190.0f, 1.0f) << button->name();  // the column's place
  }
  ASSERT_GE(ys.size(), 3u);
  EXPECT_NEAR(ys[0], 960.0f + 500.0f, 1.0f);
  // Screen y grows upwards, so each lower button has the smaller value: 1460, 1280, 1100 and so
  // on.
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i - 1] - ys[i], 180.0f, 1.0f) << "after button " << i - 1;
}

TEST_F(MainScene, AFirstRunIsGuidedToItsFirstDishAndLaterRunsStartPlain) {
  using engine::testing::UiDriver;
  // Looked up again on each call, because the restart below replaces the scene and old pointers
  // would be stale. This lookup also returns inactive objects, which At would not.
  const auto gacha = [] { return UiDriver::Find("Canvas/HomePanel/Buttons/GachaBtn"); };
  const auto daily = [] { return UiDriver::Find("Canvas/HomePanel/Buttons/DailyBtn"); };
  const auto hint = [] { return UiDriver::Find("Canvas/HomePanel/Modes/StartHint"); };
  harness.Seconds(3.5f);  // loading hands over to home
  ASSERT_TRUE(UIManager::Instance()->Home()->gameObject().activeSelf());
  EXPECT_FALSE(gacha()->activeSelf());
  EXPECT_FALSE(daily()->activeSelf());
  EXPECT_FALSE(hint()->activeSelf());
  ExpectMenuColumnClosed();
  // The hint waits: absent at 3.5 seconds, shown by 5.5.
  harness.Seconds(2.0f);
  EXPECT_TRUE(hint()->activeSelf());

  UiDriver driver;
  ASSERT_TRUE(driver.Click("Canvas/HomePanel/Modes/StartBtn"));
  harness.Seconds(1.5f);
  // At returns null unless the door is open, so the cooking variant skips this tap and both
  // variants meet in the checks below.
  if (GameObject* door = At("Canvas/DoorPanel")) driver.Click(door->FindChild("TapOpen"));  // the supermarket variant
  harness.Seconds(1.0f);
  EXPECT_TRUE(gacha()->activeSelf());
  EXPECT_TRUE(daily()->activeSelf());
  EXPECT_FALSE(hint()->activeSelf());
  EXPECT_TRUE(engine::Preferences::HasKey("TUTORIAL_KEY"));

  // A restart drops the types and the scene, so both are set up again as in SetUp. The stored
  // preferences carry over, which is what makes this a later run.
  harness.Restart();
  game::RegisterGameTypes();
  engine::LoadScene("Scenes/Main");
  // Longer than the 5.5 seconds after which the hint appeared on the first run, so its absence
  // here is not just a matter of timing.
  harness.Seconds(6.0f);
  EXPECT_TRUE(gacha()->activeSelf());
  EXPECT_TRUE(daily()->activeSelf());
  EXPECT_FALSE(hint()->activeSelf());
  ExpectMenuColumnClosed();
}

}  // namespace
