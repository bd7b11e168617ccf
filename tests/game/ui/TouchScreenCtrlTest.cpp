// Touch feedback: one effect and sound per touch that begins, none for held touches, the skip
// flag, the mouse path.
#include <gtest/gtest.h>

#include "UiFoundationFixture.h"
#include "engine/io/Resources.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Input.h"
#include "game/core/AudioManager.h"
#include "game/ui/TouchScreenCtrl.h"

namespace {

// Counts touch feedback by overriding the virtual effect method and then calling the base, so the
// real effect still runs while the tests watch. The fixture adds this counter to a canvas and runs
// one frame so that it has started before any input arrives. Tests then inject pointer events and
// step frames, because a press is noticed only when a frame is processed.
class ShowCounter : public TouchScreenCtrl {
  QUIMBEL_COMPONENT(ShowCounter, TouchScreenCtrl)
 public:
  int shown = 0;
  engine::Vector3 last;
  void ShowEffect(engine::Vector3 position, engine::Vector3 touch) override {
    ++shown;
    last = position;
    TouchScreenCtrl::ShowEffect(position, touch);
  }
};

class TouchScreen : public uifound::UiFoundationTest {
 protected:
  void SetUp() override {
    UiFoundationTest::SetUp();
    touch = uifound::AddRect(canvasObject, "TouchScreen")->gameObject().AddComponent<ShowCounter>();
    harness.Frame();  // Start
  }
  ShowCounter* touch = nullptr;
};

TEST_F(TouchScreen, StartSwitchesToSingleTouchWithoutMouseSimulation) {
  EXPECT_TRUE(touch->isMobilePlatform);
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  EXPECT_FALSE(engine::Input::simulateMouseWithTouches());
}

TEST_F(TouchScreen, OneFeedbackPerTouchOnItsFirstFrameOnly) {
  engine::Input::PointerDown({300, 500}, 0);
  engine::Input::PointerDown({700, 900}, 1);  // a second finger in the same frame
  harness.Frame();
  // Two fingers went down, yet one effect is shown, at 300, 500 from finger 0; the second finger's
  // 700, 900 leaves no trace.
  EXPECT_EQ(touch->shown, 1);
  EXPECT_FLOAT_EQ(touch->last.x, 300.0f);
  EXPECT_FLOAT_EQ(touch->last.y, 500.0f);
  EXPECT_FLOAT_EQ(touch->last.z, 0.0f);
  harness.Frames(5);  // held
  EXPECT_EQ(touch->shown, 1);
  engine::Input::PointerUp({300, 500}, 0);
  engine::Input::PointerUp({700, 900}, 1);
  // Frames between release and the next press let the old touch end, so the press counts as a new
  // one.
  harness.Frames(2);
  engine::Input::PointerDown({100, 100}, 0);
  harness.Frame();
  EXPECT_EQ(touch->shown, 2);
}

TEST_F(TouchScreen, TheSkipFlagSuppressesTheNextFeedbackOnly) {
  touch->SkipThisTime = true;
  engine::Input::PointerDown({300, 500}, 0);
  harness.Frame();
  EXPECT_EQ(touch->shown, 0);
  // The flag is used up by the touch it suppresses, so the caller sets it again for another skip.
  EXPECT_FALSE(touch->SkipThisTime);
  engine::Input::PointerUp({300, 500}, 0);
  harness.Frames(2);
  engine::Input::PointerDown({300, 500}, 0);
  harness.Frame();
  EXPECT_EQ(touch->shown, 1);
}

TEST_F(TouchScreen, TheMousePathRunsOffMobile) {
  // SetUp leaves this flag true, so it can be cleared only after that first frame.
  touch->isMobilePlatform = false;
  engine::Input::PointerDown({250, 750}, 0);
  harness.Frame();
  EXPECT_EQ(touch->shown, 1);
  EXPECT_FLOAT_EQ(touch->last.x, 250.0f);
  harness.Frames(3);
  EXPECT_EQ(touch->shown, 1);
}

TEST_F(TouchScreen, EachFeedbackPlaysTheTouchSound) {
  // The component is created without a prefab here, so the test assigns the clip itself before
  // pressing.
  touch->_audio = engine::Resources::Load<engine::AudioClip>("Audio/Sounds/click");
  ASSERT_NE(touch->_audio, nullptr);
  engine::Input::PointerDown({300, 500}, 0);
  harness.Frame();
  EXPECT_EQ(Plays("click"), 1);
  harness.Frames(3);
  EXPECT_EQ(Plays("click"), 1);
}

}  // namespace
