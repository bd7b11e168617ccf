// Window events as the runtime and input see them: lifecycle order around minimising and
// focus, frames stopping while minimised, the mouse in logical pixels, arrow keys as tilt.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/WindowEvents.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Input.h"

namespace {

using namespace engine;

SDL_Event WindowEvent(Uint8 kind) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  return e;
}
// Serves for both press and release, since SDL keeps the two in the same button member. x and y
// are window pixels counted from the top left.
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event Key(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

class WindowEventsTest : public ::testing::Test {
 protected:
  // Both handlers write to one trace, so a test can check the order of focus changes against
  // pauses and not just that each happened.
  void SetUp() override {
    harness.runtime().onFocus.Add([this](bool f) { trace.push_back(f ? "focus" : "unfocus"); });
    harness.runtime().onPause.Add([this](bool p) { trace.push_back(p ? "pause" : "resume"); });
  }
  engine::testing::Harness harness;
  // The window is half the logical screen in each direction, so a mouse coordinate doubles on its
  // way to Input.
  WindowEvents events{harness.runtime(), {540, 960}, {1080, 1920}};
  std::vector<std::string> trace;
};

TEST_F(WindowEventsTest, MinimiseLosesFocusThenPausesAndRestoreResumesThenGainsFocus) {
  events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));  // the system sends focus loss first
  events.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  // Taken after the minimise, so that the three frames asked for next must leave the count exactly
  // here.
  const int frames = harness.runtime().clock().frameCount;
  harness.Frames(3);
  EXPECT_EQ(harness.runtime().clock().frameCount, frames) << "no frame runs while minimised";
  // Focus arrives while still minimised, yet the trace must show "resume" before "focus": the gain
  // is kept until the restore has resumed the runtime.
  events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));  // before the restore: held back
  events.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  EXPECT_EQ(trace, (std::vector<std::string>{"unfocus", "pause", "resume", "focus"}));
  EXPECT_FALSE(events.minimized());
  harness.Frame();
  EXPECT_EQ(harness.runtime().clock().frameCount, frames + 1);
}

TEST_F(WindowEventsTest, AnotherWindowTakingFocusKeepsFramesGoing) {
  events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  const int frames = harness.runtime().clock().frameCount;
  harness.Frames(2);
  events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(trace, (std::vector<std::string>{"unfocus", "focus"}));
  EXPECT_EQ(harness.runtime().clock().frameCount, frames + 2);
  EXPECT_FALSE(events.quitRequested());
  events.Handle(WindowEvent(SDL_WINDOWEVENT_CLOSE));
  EXPECT_TRUE(events.quitRequested());
}

TEST_F(WindowEventsTest, MouseIsTouchZeroInLogicalScreenPixels) {
  events.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));  // window pixels, y down, half scale
  harness.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{200, 1920 - 400}));
  // The bottom right corner of the window: x doubles to 1080, and y becomes 1920 - 2 * 960 = 0
  // because the screen's y runs up.
  events.Handle(Mouse(SDL_MOUSEBUTTONUP, 540, 960));
  harness.Frame();
  EXPECT_EQ(Input::mousePosition(), (Vector3{1080, 0, 0}));
  EXPECT_FALSE(Input::GetMouseButton(0));

  EXPECT_EQ(WindowToScreenPoint({270, 480}, {540, 960}, {1080, 1920}), (Vector2{540, 960}));
  EXPECT_EQ(WindowToScreenPoint({0, 0}, {1080, 1920}, {1080, 1920}), (Vector2{0, 1920}));
}

TEST_F(WindowEventsTest, ArrowKeysTiltTheAccelerometerWhileHeld) {
  struct Step {
    Uint32 type;
    SDL_Keycode key;
    Vector3 expected;
  };
  // Each step builds on the keys still held from the steps before. Left and right together cancel
  // to 0, and releasing left then leaves right alone at 1. The letter key changes nothing.
  const Step steps[] = {
      {SDL_KEYDOWN, SDLK_LEFT, {-1, 0, 0}}, {SDL_KEYDOWN, SDLK_UP, {-1, 1, 0}}, {SDL_KEYDOWN, SDLK_RIGHT, {0, 1, 0}},
      {SDL_KEYUP, SDLK_LEFT, {1, 1, 0}},    {SDL_KEYUP, SDLK_UP, {1, 0, 0}},    {SDL_KEYDOWN, SDLK_a, {1, 0, 0}},
      {SDL_KEYUP, SDLK_RIGHT, {0, 0, 0}},
  };
  for (const Step& s : steps) {
    events.Handle(Key(s.type, s.key));
    EXPECT_EQ(Input::acceleration(), s.expected) << SDL_GetKeyName(s.key);
  }
}

}  // namespace
