// Polled input: touch phases frame by frame, the mouse as touch 0, multi-touch, acceleration.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Input.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// Input is called statically and injected events are read when the harness runs a frame, so a test
// injects first and then steps. gtest builds a new harness for each test.
class InputTest : public ::testing::Test {
 protected:
  engine::testing::Harness h;
};

TEST_F(InputTest, ATouchGoesThroughItsPhasesOneFrameAtATime) {
  struct Step {
    const char* inject;  // "down", "move", "none", "up"
    Vector2 at;
    int count;
    TouchPhase phase;
    Vector2 delta;
    bool held, pressedNow, releasedNow;
  };
  // One touch carried through the rows. The delta is measured from the previous frame's position:
  // from (100, 200) to (130, 180) is (30, -20). A move to the same place reads as Stationary, and
  // an ended touch is still counted for one frame.
  const Step steps[] = {
      {"down", {100, 200}, 1, TouchPhase::Began, {0, 0}, true, true, false},
      {"none", {}, 1, TouchPhase::Stationary, {0, 0}, true, false, false},
      {"move", {130, 180}, 1, TouchPhase::Moved, {30, -20}, true, false, false},
      {"move", {130, 180}, 1, TouchPhase::Stationary, {0, 0}, true, false, false},
      {"up", {140, 180}, 1, TouchPhase::Ended, {10, 0}, false, false, true},
      {"none", {}, 0, TouchPhase::Began, {0, 0}, false, false, false},
  };
  int frame = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(frame++);
    std::string_view what = s.inject;
    if (what == "down") Input::PointerDown(s.at);
    if (what == "move") Input::PointerMove(s.at);
    if (what == "up") Input::PointerUp(s.at);
    h.Frame();
    // Stops the test on a wrong count, as the touch read below would then mean nothing.
    ASSERT_EQ(Input::touchCount(), s.count);
    EXPECT_EQ(Input::GetMouseButton(0), s.held);
    EXPECT_EQ(Input::GetMouseButtonDown(0), s.pressedNow);
    EXPECT_EQ(Input::GetMouseButtonUp(0), s.releasedNow);
    // With no touch left there is nothing to compare, so the phase and delta in that row are
    // unused.
    if (s.count == 0) continue;
    engine::Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, s.phase);
    EXPECT_EQ(t.deltaPosition, s.delta);
    EXPECT_EQ(t.fingerId, 0);
  }
  // The mouse keeps the place of the last release after the touch is gone.
  EXPECT_EQ(Input::mousePosition().xy(), (Vector2{140, 180}));
}

// Both events arrive before the first frame. The release is held back for the next one, so code
// that polls once per frame sees the press as well as the release.
TEST_F(InputTest, APressAndReleaseInjectedTogetherSpanTwoFrames) {
  Input::PointerDown({10, 10});
  Input::PointerUp({10, 10});
  h.Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  h.Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  h.Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, HoveringMovesTheMouseWithoutATouch) {
  Input::PointerMove({300, 400});
  h.Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition().xy(), (Vector2{300, 400}));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, SecondFingersCountOnlyWithMultiTouch) {
  Input::PointerDown({10, 10}, 0);
  Input::PointerDown({50, 50}, 3);
  h.Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  // Index and finger id differ: finger 3 is the second touch, so it has index 1.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
  EXPECT_FALSE(Input::GetMouseButtonDown(1)) << "other fingers are no mouse buttons";
  Input::PointerUp({50, 50}, 3);
  Input::PointerUp({10, 10}, 0);
  // The first frame shows both touches as ended and the second drops them, so the next part starts
  // with none.
  h.Frames(2);

  Input::SetMultiTouchEnabled(false);
  Input::PointerDown({10, 10}, 0);
  Input::PointerDown({50, 50}, 3);
  // A move of the ignored finger must not bring it in as a touch either.
  Input::PointerMove({60, 60}, 3);
  h.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range reads as a default touch";
}

TEST_F(InputTest, AccelerationIsWhatThePlatformSet) {
  EXPECT_EQ(Input::acceleration().z, -1.0f);  // a device lying flat
  Input::SetAcceleration({0.25f, -0.5f, -0.8f});
  EXPECT_EQ(Input::acceleration().x, 0.25f);
}

}  // namespace
