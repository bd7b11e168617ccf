// The navigator's named moves: which screens go off and on, and when (at once, at the
// transition's swap, or at the door's tap).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiFoundationFixture.h"
#include "engine/ui/UiDriver.h"
#include "game/cooking_live/MakeJellyPanel.h"
#include "game/cooking_live/PreCookingPanel.h"
#include "game/progression/DecorPanel.h"
#include "game/progression/PartTimeJobPanel.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/CoinBarCtrl.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/TransitionPanel.h"
#include "game/ui/UIManager.h"

namespace {

using engine::GameObject;

// Builds a UI root carrying the navigator and one child screen per panel, of which only home
// starts active. A test asks the navigator for a move, steps the harness clock by frames or
// seconds, and reads which screens are active on their own. The transition and the door are wired
// with real overlay, door and button parts, because the moves through them finish in a later
// callback. The last test removes the navigator between the request and that callback.
class Navigation : public uifound::UiFoundationTest {
 protected:
  void SetUp() override {
    UiFoundationTest::SetUp();
    ui = canvasObject->AddComponent<UIManager>();
    home = Screen("Home", true);
    home->AddComponent<HomePanel>();
    preCooking = Screen("PreCooking");
    preCooking->AddComponent<PreCookingPanel>();
    makeJelly = Screen("MakeJelly");
    makeJelly->AddComponent<MakeJellyPanel>();
    partTime = Screen("PartTime");
    partTime->AddComponent<PartTimeJobPanel>();
    decor = Screen("Decor");
    decor->AddComponent<DecorPanel>();
    supermarket = Screen("Supermarket");
    supermarket->AddComponent<SupermarketPanel>();
    auto* transition = Screen("Transition");
    auto* panel = transition->AddComponent<TransitionPanel>();
    panel->_overlay = uifound::AddRect(transition, "Overlay")->gameObject().AddComponent<engine::CanvasGroup>();
    // With one second for the whole transition the swap falls at 0.5 s, so checks at 0.4 s and 0.6
    // s stand on either side of it.
    panel->_transitionTime = 1.0f;
    door = Screen("Door");
    auto* doorPanel = door->AddComponent<DoorPanel>();
    doorPanel->_leftDoor = uifound::AddRect(door, "Left", {540, 1920});
    doorPanel->_rightDoor = uifound::AddRect(door, "Right", {540, 1920});
    doorPanel->_tapOpenBtn = uifound::AddButton(door, "Tap", {1080, 1920});
  }

  // Screens start inactive unless asked, so one found active later was turned on by the move under
  // test.
  GameObject* Screen(const std::string& name, bool active = false) {
    return uifound::AddScreen(canvasObject, name, active);
  }

  UIManager* ui = nullptr;
  GameObject *home = nullptr, *preCooking = nullptr, *makeJelly = nullptr, *partTime = nullptr, *decor = nullptr,
             *supermarket = nullptr, *door = nullptr;
};

TEST_F(Navigation, MakeJellySwapsTheScreensAtTheTransitionMidpoint) {
  // The fixture leaves this screen off; it has to be on first, or the move turning it off could
  // not be seen.
  preCooking->SetActive(true);
  ui->ShowMakeJellyPanel();
  harness.Seconds(0.4f);
  EXPECT_TRUE(preCooking->activeSelf());
  EXPECT_FALSE(makeJelly->activeSelf());
  // The waits add up: 0.4 s plus 0.2 s is 0.6 s, just past the midpoint of the one-second
  // transition.
  harness.Seconds(0.2f);
  EXPECT_FALSE(preCooking->activeSelf());
  EXPECT_TRUE(makeJelly->activeSelf());
}

TEST_F(Navigation, PreCookingEntersWhenTheHomeExitEndsAndHomeGoesOff) {
  ui->ShowPreCookingPanel();
  harness.Frames(2);
  EXPECT_FALSE(home->activeSelf());
  EXPECT_TRUE(preCooking->activeSelf());
}

TEST_F(Navigation, TheSupermarketOpensBehindTheDoorOnlyWhenItIsTapped) {
  ui->ShowSupermarketPanel();
  harness.Frame();
  EXPECT_TRUE(door->activeSelf());
  // Asking for the move only brings up the door; home stays on behind it until the tap.
  EXPECT_TRUE(home->activeSelf());
  EXPECT_FALSE(supermarket->activeSelf());
  engine::testing::UiDriver driver;
  // No frame is stepped between this tap and the checks below, so the swap has to happen within
  // the click itself.
  ASSERT_TRUE(driver.Click("Canvas/Door/Tap"));
  EXPECT_FALSE(home->activeSelf());
  EXPECT_TRUE(supermarket->activeSelf());
}

TEST_F(Navigation, TheDecorShopOpensOverAHomeThatStaysActive) {
  ui->ShowDecorPanel();
  harness.Frames(2);
  EXPECT_TRUE(home->activeSelf());
  EXPECT_TRUE(decor->activeSelf());
}

TEST_F(Navigation, PartTimeJobAndBackWithoutCoinsLeavesTheBarAlone) {
  auto* bar = uifound::AddRect(home, "CoinBar")->gameObject().AddComponent<CoinBarCtrl>();
  home->GetComponent<HomePanel>()->_coinBarCtrl = bar;
  ui->ShowPartimeJobPanel();
  // Read without stepping a frame: this move swaps its screens at once, unlike those through the
  // transition or the door.
  EXPECT_FALSE(home->activeSelf());
  EXPECT_TRUE(partTime->activeSelf());
  ui->PartimeJobToHome(0);
  harness.Frame();
  // The amount is read one frame after the return and compared a second later, so a count that was
  // still running would show up as a difference.
  const int shown = bar->CurrentCoin();
  harness.Seconds(1.0f);
  EXPECT_TRUE(home->activeSelf());
  EXPECT_FALSE(partTime->activeSelf());
  EXPECT_EQ(bar->CurrentCoin(), shown);
}

TEST_F(Navigation, AMoveWhoseNavigatorIsGoneBeforeItsStepsRunLeavesTheScreensAsTheyWere) {
  engine::testing::UiDriver driver;
  // One move to interrupt: start asks for it, reachSteps brings it to the point where its screens
  // would swap, and the two objects are the ones that must keep their state.
  struct Case {
    const char* name;
    std::function<void()> start;
    std::function<void()> reachSteps;
    GameObject* staysOn;
    GameObject* staysOff;
  };
  // The lambdas capture by reference, so in the second round they use the navigator that the end
  // of the first round put into ui.
  const std::vector<Case> cases = {
      {"transition",
       [&] {
         preCooking->SetActive(true);
         ui->ShowMakeJellyPanel();
       },
       [&] { harness.Seconds(1.0f); }, preCooking, makeJelly},
      {"door", [&] { ui->ShowSupermarketPanel(); }, [&] { EXPECT_TRUE(driver.Click("Canvas/Door/Tap")); }, home,
       supermarket},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    home->SetActive(true);
    c.start();
    harness.Frame();
    // Only the navigator component goes; the canvas object and its screens live on, so the pending
    // callback still fires and must do nothing to them.
    engine::DestroyImmediate(ui);
    c.reachSteps();
    EXPECT_TRUE(c.staysOn->activeSelf());
    EXPECT_FALSE(c.staysOff->activeSelf());
    // The old pointer is dead after the destroy, so the next case needs a new navigator on the
    // same canvas.
    ui = canvasObject->AddComponent<UIManager>();
    // The first case leaves pre-cooking on, and a door may remain from the second; both are put
    // back so that one case cannot decide the next.
    preCooking->SetActive(false);
    door->SetActive(false);
  }
}

}  // namespace
