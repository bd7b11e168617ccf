// Loading to home: the bar on game time, its caption and marker, the hand-over to the home
// screen with the A/B start button, the badges' level gates and the direct-to-mode table.
#include <gtest/gtest.h>

#include "UiFoundationFixture.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/core/ABTestManager.h"
#include "game/core/LocalDateText.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/progression/DecorPanel.h"
#include "game/progression/GachaPopup.h"
#include "game/progression/NoticeIconCtrl.h"
#include "game/progression/PartTimeJobPanel.h"
#include "game/progression/UnlockModeCtrl.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/ABTestMode.h"
#include "game/ui/DirectToMode.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/GachaNotice.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/SupermarketNotice.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UnlockButton.h"

namespace {

using engine::GameObject;

// Drives the way from the loading screen to home and on to the game modes, on a canvas built in
// code. The set-up adds the UI manager and a row of inactive screens; each test fills in the
// fields it needs, then activates a screen, which starts its components with everything in place.
// Time moves only through the harness, and state such as preferences, the variant flag and
// level-up notices is set directly. The outcome is mostly read from which screens and badges are
// active.
class LoadingHome : public uifound::UiFoundationTest {
 protected:
  void SetUp() override {
    // Runs first because canvasObject, used from the next line on, comes from the base fixture.
    UiFoundationTest::SetUp();
    ui = canvasObject->AddComponent<UIManager>();
    home = Screen("Home");
    homePanel = home->AddComponent<HomePanel>();
    gate = home->AddComponent<UnlockModeCtrl>();
    preCooking = Screen("PreCooking");
    preCooking->AddComponent<PreCookingPanel>();
    supermarket = Screen("Supermarket");
    supermarket->AddComponent<SupermarketPanel>();
    Screen("PartTime")->AddComponent<PartTimeJobPanel>();
    Screen("Decor")->AddComponent<DecorPanel>();
    door = Screen("Door");
    auto* doorPanel = door->AddComponent<DoorPanel>();
    doorPanel->_leftDoor = uifound::AddRect(door, "Left", {540, 1920});
    doorPanel->_rightDoor = uifound::AddRect(door, "Right", {540, 1920});
    doorPanel->_tapOpenBtn = uifound::AddButton(door, "Tap", {1080, 1920});
  }

  // Screens start inactive by default, which gives a test time to assign fields before the
  // components wake.
  GameObject* Screen(const std::string& name, bool active = false) {
    return uifound::AddScreen(canvasObject, name, active);
  }

  // The loading screen with an 800-wide bar, its marker and caption.
  LoadingPanel* Loading(float seconds) {
    auto* go = Screen("Loading");
    auto* panel = go->AddComponent<LoadingPanel>();
    auto* bar = uifound::AddRect(go, "Bar", {800, 50});
    panel->imageLine = bar->gameObject().AddComponent<engine::Image>();
    panel->_strawberry = uifound::AddRect(&bar->gameObject(), "Marker");
    panel->text = uifound::AddRect(go, "Caption")->gameObject().AddComponent<engine::Text>();
    // The duration is set while the panel is still inactive; activation two lines below starts the
    // load with it.
    panel->timeLoading = seconds;
    go->SetActive(true);
    return panel;
  }

  UIManager* ui = nullptr;
  GameObject *home = nullptr, *preCooking = nullptr, *supermarket = nullptr, *door = nullptr;
  HomePanel* homePanel = nullptr;
  UnlockModeCtrl* gate = nullptr;
};

TEST_F(LoadingHome, TheBarFillsOnGameTimeStandsStillWhileFrozenThenHandsOverToHome) {
  LoadingPanel* loading = Loading(3.0f);
  // Half of 3 seconds fills half the bar, which puts the marker at 800 * 0.5 - 400 = 0. Its
  // tolerance of 16 is the fill's 0.02 times the width of 800.
  harness.Seconds(1.5f);
  EXPECT_NEAR(loading->imageLine->fillAmount(), 0.5f, 0.02f);
  EXPECT_NEAR(loading->_strawberry->localPosition().x, 0.0f, 16.0f);  // w*v - w/2
  // With the time scale at 0 the next two seconds must add nothing. Had they counted, the load
  // would have passed its 3 seconds and home would be open.
  engine::Time::SetTimeScale(0.0f);
  const float frozen = loading->imageLine->fillAmount();
  harness.Seconds(2.0f);
  EXPECT_FLOAT_EQ(loading->imageLine->fillAmount(), frozen);
  EXPECT_FALSE(home->activeSelf());
  engine::Time::SetTimeScale(1.0f);
  // 1.5 + 1.45 = 2.95 seconds of game time, just short of 3, so the panel is still up. The extra
  // 0.1 crosses the limit, and the panel, home and the ads flag switch together.
  harness.Seconds(1.45f);
  EXPECT_TRUE(loading->gameObject().activeSelf());
  EXPECT_FALSE(AdsManager::Instance()->LOADING_DONE());
  harness.Seconds(0.1f);
  EXPECT_FALSE(loading->gameObject().activeSelf());
  EXPECT_TRUE(home->activeSelf());
  EXPECT_TRUE(AdsManager::Instance()->LOADING_DONE());
}

TEST_F(LoadingHome, TheCaptionCyclesEveryNinetySteps) {
  LoadingPanel* loading = Loading(10.0f);
  std::vector<std::string> shown;
  for (int i = 0; i < 200; ++i) {
    harness.Frame();
    shown.push_back(loading->text->text());
  }
  // Frame indices at which the caption differs from the frame before; their spacing gives the
  // length of one caption.
  std::vector<int> changes;
  for (int i = 1; i < 200; ++i)
    if (shown[i] != shown[i - 1]) changes.push_back(i);
  // Stops the test before the fixed indices below could run past the end.
  ASSERT_GE(changes.size(), 5u);
  // Three captions of 30 frames each make the cycle of 90.
  for (std::size_t k = 1; k < changes.size(); ++k) EXPECT_EQ(changes[k] - changes[k - 1], 30);
  // The first change already shows two dots, so the load began with one; the third change wraps
  // back to it.
  EXPECT_EQ(shown[changes[0]], "Loading..");
  EXPECT_EQ(shown[changes[1]], "Loading...");
  EXPECT_EQ(shown[changes[2]], "Loading.");
}

TEST_F(LoadingHome, TheStartButtonReadsTheVariantAtEveryClickWhileTheLookStaysAsBound) {
  auto* ab = home->AddComponent<ABTestMode>();
  ab->_startBtn = uifound::AddButton(home, "Start");
  ab->_spmkBtn = uifound::AddButton(home, "Side", {100, 100}, {300, 0});
  auto* side = ab->_spmkBtn->gameObject().AddComponent<UnlockButton>();
  // The components keep only the addresses of these locals and the test compares only addresses,
  // so blank sprites are enough.
  engine::Sprite spmk, jelly;
  ab->_spmk = &spmk;
  ab->_jelly = &jelly;
  ab->_unlockMode = gate;
  // A required level of 99 keeps the supermarket locked for the fresh player, which the side
  // button must show.
  gate->_supermarketRequireLv = 99;
  ab->_modeIcon = uifound::AddRect(home, "Icon", {100, 100}, {-300, 0})->gameObject().AddComponent<engine::Image>();
  home->SetActive(true);
  // Set before InitABTest, which picks the look from it: with jelly first on the start button, the
  // icon shows the other mode, the supermarket.
  ABTestManager::SetGO_MAKE_JELLY_FIRST(true);
  ab->InitABTest();
  EXPECT_EQ(ab->_modeIcon->sprite(), &spmk);
  EXPECT_TRUE(side->IsLock());  // below the supermarket level

  ABTestManager::SetGO_MAKE_JELLY_FIRST(false);  // the fetch lands after loading
  engine::testing::UiDriver driver;
  ASSERT_TRUE(driver.Click("Canvas/Home/Start"));
  // The icon keeps the sprite bound earlier, yet the click follows the new value and opens the
  // door instead of the cooking screen. Look and target can therefore disagree until InitABTest
  // runs again.
  EXPECT_EQ(ab->_modeIcon->sprite(), &spmk);
  EXPECT_TRUE(door->activeSelf());  // the supermarket behind the door
  EXPECT_FALSE(preCooking->activeSelf());
}

TEST_F(LoadingHome, BadgesShowFromTheirUnlockLevelAndOnlyOnALevelUpLandingOnIt) {
  gate->_gachaRequireLv = 3;
  gate->_supermarketRequireLv = 3;
  auto* gachaBadge = uifound::AddRect(home, "GachaBadge")->gameObject().AddComponent<GachaNotice>();
  gachaBadge->_unlockModeCtrl = gate;
  auto* spmkBadge = uifound::AddRect(home, "SpmkBadge")->gameObject().AddComponent<SupermarketNotice>();
  spmkBadge->_unlockModeCtrl = gate;
  auto* hider = home->AddComponent<NoticeIconCtrl>();  // hides them once their reason is gone
  hider->_gachaNoticeIcon = &gachaBadge->gameObject();
  hider->_supermarketNoticeIcon = &spmkBadge->gameObject();
  home->SetActive(true);  // level 1: both hide and wait
  EXPECT_FALSE(gachaBadge->gameObject().activeSelf());
  EXPECT_FALSE(spmkBadge->gameObject().activeSelf());
  // A level-up to 4 skips the required 3. The badge tests for the exact level, not for at least
  // that level, so it stays hidden.
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnLvUp, 4);  // jumps past
  EXPECT_FALSE(gachaBadge->gameObject().activeSelf());
  // Stored before the level-up to 3, so that the two badges, which share the same level, end up
  // different.
  engine::Preferences::SetInt(UnlockModeCtrl::VISIT_SUPERMARKET, 1);
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnLvUp, 3);
  // Gives NoticeIconCtrl a frame to act before the badges are read.
  harness.Frame();
  EXPECT_TRUE(gachaBadge->gameObject().activeSelf());
  EXPECT_FALSE(spmkBadge->gameObject().activeSelf());  // already visited

  // Dating the last spin today makes the stored count apply to the current day. Three spins leave
  // the badge up; the fourth takes it down.
  engine::Preferences::SetString(GachaPopup::DATE_LAST_SPIN, LocalDateText::Write(engine::DateTime::Today()));
  GachaPopup::SetNUMBER_SPIN_TODAY(3);
  harness.Frame();
  EXPECT_TRUE(gachaBadge->gameObject().activeSelf());
  GachaPopup::SetNUMBER_SPIN_TODAY(4);
  harness.Frame();
  EXPECT_FALSE(gachaBadge->gameObject().activeSelf());
}

TEST_F(LoadingHome, TheDailyButtonIsGoneWhenTheCalendarIsCompleteAndDecorOpensOverHome) {
  // Seven claimed days complete the calendar. The value must be stored before home is activated,
  // since the button goes during that first showing.
  engine::Preferences::SetInt("CurrentClaimed", 7);
  homePanel->_dailyBtn = uifound::AddButton(home, "Daily", {100, 100}, {-300, 0});
  homePanel->_decorBtn = uifound::AddButton(home, "DecorBtn", {100, 100}, {300, 0});
  // A Ref turns false once its object is destroyed, so it can be tested after the frame, where a
  // raw pointer would dangle. It also tells a destroyed button from a hidden one.
  engine::Ref<engine::Button> daily = homePanel->_dailyBtn.Get();
  home->SetActive(true);
  harness.Frame();
  EXPECT_FALSE(daily);
  engine::testing::UiDriver driver;
  ASSERT_TRUE(driver.Click("Canvas/Home/DecorBtn"));
  harness.Frames(2);
  EXPECT_TRUE(home->activeSelf());
  EXPECT_TRUE(canvasObject->FindChild("Decor")->activeSelf());
}

TEST_F(LoadingHome, EveryShowingOfHomePlaysTheSeasonsHomeMusic) {
  auto* music = engine::GameObject::Create("Music", &audio->gameObject())->AddComponent<engine::AudioSource>();
  // Without this the source could start by itself and the isPlaying checks would prove nothing
  // about home.
  music->playOnAwake = false;
  audio->audioMain = music;
  auto* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  // Assigned before home is shown, because showing it asks the manager's sound set for the clip.
  game->_gameSound = engine::Resources::Load<GameSoundSO>("SO/GameSound/GameSound");
  ASSERT_NE(game->_gameSound, nullptr);
  home->SetActive(true);
  EXPECT_EQ(music->clip, game->_gameSound->GetHomeSound());
  EXPECT_TRUE(music->isPlaying());
  // Stopped by hand so that playing again after the second activation can only come from that
  // showing, not from the first.
  music->Stop();
  home->SetActive(false);
  home->SetActive(true);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(LoadingHome, DirectToModeOpensTheScreenOfEachMode) {
  struct Case {
    DirectMode mode;
    const char* opened;  // the screen on afterwards, or null
  };
  const Case cases[] = {{DirectMode::MakeJelly, "PreCooking"}, {DirectMode::MakeGelato, "PreCooking"},
                        {DirectMode::Supermarket, "Door"},     {DirectMode::PartimeJob, "PartTime"},
                        {DirectMode::Decor, "Decor"},          {DirectMode::Other, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Closes what the previous case opened, so that a screen found on belongs to this case.
    for (const char* name : {"PreCooking", "Door", "PartTime", "Decor"})
      canvasObject->FindChild(name)->SetActive(false);
    // A mode may have hidden home in the previous round; each case starts from home again.
    home->SetActive(true);
    // Cleared so that the line checked at the end was written by this case.
    harness.log().Clear();
    DirectToMode::Direct(c.mode, {std::nullopt});
    harness.Frames(2);
    for (const char* name : {"PreCooking", "Door", "PartTime", "Decor"}) {
      // Exactly the expected screen may be on. For Other, opened is null, and the && stops before
      // a std::string would be built from a null pointer, which is undefined.
      EXPECT_EQ(canvasObject->FindChild(name)->activeSelf(), c.opened && std::string(c.opened) == name) << name;
    }
    // The log line is written for each mode, even for Other, which opens nothing.
    EXPECT_TRUE(
        harness.log().Contains(engine::LogLevel::Info, "Direct to mode: " + std::string(engine::EnumToName(c.mode))));
  }
}

}  // namespace
