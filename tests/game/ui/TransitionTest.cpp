// Full-screen covers: the swap at the midpoint, cancelling on disable, the fade and the door.
#include <gtest/gtest.h>

#include "UiFoundationFixture.h"
#include "game/ui/DoorPanel.h"
#include "game/ui/FadeTransition.h"
#include "game/ui/TransitionPanel.h"

namespace {

// Steps the screen covers frame by frame and records when their callbacks run and what the screen
// looks like at that moment. The covers share one course: the call activates the root, the swap
// callback runs while the view is hidden, and the root is deactivated at the end. The two timed
// covers swap at half their duration, whereas the door stays closed until a tap.
class Transitions : public uifound::UiFoundationTest {};

TEST_F(Transitions, SwapRunsWhenTheOverlayIsOpaqueAndTheStripEndsMirrored) {
  auto* root = &uifound::AddRect(canvasObject, "Transition", {1080, 1920})->gameObject();
  auto* overlay = uifound::AddRect(root, "Overlay", {1080, 1920})->gameObject().AddComponent<engine::CanvasGroup>();
  auto* strip = uifound::AddRect(root, "Strip", {200, 2000}, {-700, 50});
  root->SetActive(false);
  auto* panel = root->AddComponent<TransitionPanel>();
  panel->_overlay = overlay;
  panel->_transition = strip;
  panel->_transitionTime = 1.0f;
  // -1 marks a callback that has not run, which no recorded time can equal.
  float swapAt = -1, swapAlpha = -1, doneAt = -1;
  float t = 0;
  panel->Transition(
      [&] {
        swapAt = t;
        swapAlpha = overlay->alpha();
      },
      [&] { doneAt = t; });
  EXPECT_TRUE(root->activeSelf());
  while (t < 1.2f) {
    harness.Frame();
    // The clock advances after the frame, so a callback records the time before its own frame and
    // can read up to a frame early.
    t += 1.0f / 60.0f;
  }
  EXPECT_NEAR(swapAt, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(swapAlpha, 1);
  // 0.035 s allows for two frames at 60 per second.
  EXPECT_NEAR(doneAt, 1.0f, 0.035f);
  EXPECT_FALSE(root->activeSelf());
  // Both coordinates change sign: the strip goes from -700, 50 to 700, -50.
  EXPECT_EQ(strip->anchoredPosition(), (engine::Vector2{700, -50}));
}

TEST_F(Transitions, DisablingHalfwayRunsNeitherCallback) {
  auto* root = &uifound::AddRect(canvasObject, "Transition")->gameObject();
  auto* overlay = uifound::AddRect(root, "Overlay")->gameObject().AddComponent<engine::CanvasGroup>();
  auto* panel = root->AddComponent<TransitionPanel>();
  panel->_overlay = overlay;
  int calls = 0;
  panel->Transition([&] { ++calls; }, [&] { ++calls; });
  harness.Seconds(0.25f);
  // A quarter second in, the swap is still ahead; the wait that follows is long enough for a
  // surviving tween to reach both callbacks.
  root->SetActive(false);
  harness.Seconds(1.5f);
  EXPECT_EQ(calls, 0);
}

TEST_F(Transitions, TheFadeLastsOneAndAHalfSecondsWithTheSwapAtItsMiddle) {
  auto* root = &uifound::AddRect(canvasObject, "Fade")->gameObject();
  root->SetActive(false);
  auto* fade = root->AddComponent<FadeTransition>();
  fade->_canvasGroup = root->AddComponent<engine::CanvasGroup>();
  float swapAt = -1;
  float t = 0;
  fade->Transition([&] { swapAt = t; });
  float off = -1;
  while (t < 2.0f) {
    harness.Frame();
    t += 1.0f / 60.0f;
    // Only the first inactive frame is kept; later frames would otherwise overwrite it.
    if (off < 0 && !root->activeSelf()) off = t;
  }
  EXPECT_NEAR(swapAt, 0.75f, 0.02f);
  EXPECT_NEAR(off, 1.5f, 0.035f);
}

TEST_F(Transitions, DoorsCloseAtOnceAndATapSwapsBeforeTheyOpen) {
  auto* root = &uifound::AddRect(canvasObject, "Door", {1080, 1920})->gameObject();
  auto* left = uifound::AddRect(root, "Left", {540, 1920}, {-600, 30});
  auto* right = uifound::AddRect(root, "Right", {600, 1920}, {600, 30});
  auto* tap = uifound::AddButton(root, "Tap", {1080, 1920});
  root->SetActive(false);
  auto* door = root->AddComponent<DoorPanel>();
  door->_leftDoor = left;
  door->_rightDoor = right;
  door->_tapOpenBtn = tap;
  door->_time = 0.4f;
  door->_openEase = engine::Ease::OutBack;
  int opens = 0;
  engine::Vector2 leftAtSwap;
  door->ShowDoor([&] {
    ++opens;
    // Captured inside the callback to prove that the doors have not begun to move when the swap
    // runs.
    leftAtSwap = left->anchoredPosition();
  });
  // Closed: left +half its width, right -half its width; the height is kept.
  EXPECT_EQ(left->anchoredPosition(), (engine::Vector2{270, 30}));
  // The right door is 600 wide, so it closes at -300, while the 540 wide left one closes at 270.
  // The starting x of 600 on either side plays no part.
  EXPECT_EQ(right->anchoredPosition(), (engine::Vector2{-300, 30}));
  harness.Seconds(2.0f);
  EXPECT_EQ(opens, 0);  // waits for the tap
  EXPECT_TRUE(ui.Click("Canvas/Door/Tap"));
  // The second click finds no target, which keeps a double tap from running the swap twice.
  EXPECT_FALSE(ui.Click("Canvas/Door/Tap"));  // the tap target is hidden
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(leftAtSwap, (engine::Vector2{270, 30}));
  harness.Seconds(0.5f);
  // Open is the closed x with its sign changed. The comparison is exact although OutBack
  // overshoots on the way, because the tween ends on its target.
  EXPECT_EQ(left->anchoredPosition(), (engine::Vector2{-270, 30}));
  EXPECT_EQ(right->anchoredPosition(), (engine::Vector2{300, 30}));
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
