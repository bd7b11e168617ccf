// Toast and small effects: the countdown, the toast, markers, the pulse, the spin and the spring.
#include <gtest/gtest.h>

#include <string>

#include "UiWidgetFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimText.h"
#include "game/ui/CountdownTimer.h"
#include "game/ui/MarkObjectAnim.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/Rotate.h"
#include "game/ui/SpringCtrl.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using widgets::AddRect;

// Tests small time-driven components one at a time: each test adds one to an object, triggers it
// by a call or a change of parent, and steps the harness to known moments. The expected values
// come from the elapsed time, so the frames played before a check are part of its result. Several
// tests trigger the same effect twice, to tell a restart from a continuation or a second effect on
// top of the first.
class SmallEffects : public widgets::WidgetTest {};

TEST_F(SmallEffects, CountdownRunsDownToZeroAndFinishesOnce) {
  GameObject* go = GameObject::Create("Timer");
  auto* text = go->AddComponent<engine::Text>();
  auto* timer = go->AddComponent<CountdownTimer>();
  timer->m_TimerText = text;
  timer->m_FormatType = "{m:00}:{s:00}";
  int finished = 0;
  EXPECT_TRUE(timer->Init(90, [&] { ++finished; }));
  h.Frame();
  // The seconds are rounded down: 90 - 1/60 leaves 89.98, shown as 89 s.
  EXPECT_EQ(text->text(), "01:29");  // one frame (1/60 s) has gone by
  h.Seconds(2.0f);
  EXPECT_EQ(text->text(), "01:27");
  // A hundred one-second frames go far past the 88 s left, so the value has to stop at zero and
  // the callback must not repeat.
  h.Frames(100, 1.0f);
  EXPECT_EQ(text->text(), "00:00");
  EXPECT_EQ(timer->m_Second, 0.0);
  EXPECT_EQ(finished, 1);
  h.Seconds(1.0f);
  EXPECT_EQ(finished, 1);
  timer->Init(5);  // a new Init restarts it without a callback
  // 5 - 1.5 leaves 3.5 s, shown as 3.
  h.Seconds(1.5f);
  EXPECT_EQ(text->text(), "00:03");
}

TEST_F(SmallEffects, CountdownKeepsCountingWhileHidden) {
  GameObject* go = GameObject::Create("Timer");
  auto* text = go->AddComponent<engine::Text>();
  auto* timer = go->AddComponent<CountdownTimer>();
  timer->m_TimerText = text;
  timer->m_FormatType = "{s}";
  int finished = 0;
  timer->Init(3, [&] { ++finished; });
  go->SetActive(false);
  // The 3 s run out during these 5 s, but the callback has to wait for the first frame after the
  // object is shown again.
  h.Seconds(5.0f);
  EXPECT_EQ(finished, 0);
  go->SetActive(true);
  h.Frame();
  EXPECT_EQ(text->text(), "0");
  EXPECT_EQ(finished, 1);
}

TEST_F(SmallEffects, ToastRestartsOnEveryShowAndVanishesWithoutFading) {
  auto* rt = AddRect(canvasObject, "Notify", {400, 80}, {0, -300});
  GameObject* go = &rt->gameObject();
  go->SetActive(false);
  auto* group = go->AddComponent<engine::CanvasGroup>();
  auto* label = AddRect(go, "Message")->gameObject().AddComponent<engine::Text>();
  auto* toast = go->AddComponent<NotifyCtrl>();
  toast->_message = label;
  toast->_canvasGroup = group;
  toast->_timeMove = 1.0f;
  // The target is an offset from the starting place: the toast goes from -300 to -100, so it
  // passes -200 halfway through its second.
  toast->_toPos = {0, 200};
  // Starts transparent, so the full alpha checked later can only come from Show.
  group->SetAlpha(0.0f);

  toast->Show("Cart is full");
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(label->text(), "Cart is full");
  h.Seconds(0.5f);
  EXPECT_NEAR(rt->anchoredPosition().y, -200.0f, 2.0f);
  toast->Show("Unlocks at level 3");
  EXPECT_EQ(label->text(), "Unlocks at level 3");
  h.Frame();
  EXPECT_NEAR(rt->anchoredPosition().y, -300.0f, 5.0f);  // from the origin again
  // About 0.92 s after the second Show and 1.4 s after the first. The toast is still up, so the
  // first run's end no longer counts; 0.15 s later the second run's own second is over.
  h.Seconds(0.9f);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  h.Seconds(0.15f);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);  // no fade-out
}

// Setting the parent is the only trigger, and no frame runs before the first checks. In a slot
// with three children, index 1 lies just above the background, 0 below everything and 3 above
// everything.
TEST_F(SmallEffects, MarkersSnapOrGlideToTheirNewParent) {
  GameObject* slot = &AddRect(canvasObject, "Slot")->gameObject();
  for (const char* n : {"Bg", "Icon", "Label"}) AddRect(slot, n);
  struct Case {
    MarkObject::DisplayType type;
    int sibling;
  } cases[] = {{MarkObject::DisplayType::OnBackground, 1},
               {MarkObject::DisplayType::Lowest, 0},
               {MarkObject::DisplayType::Highest, 3}};
  for (const auto& c : cases) {
    auto* rt = AddRect(canvasObject, "Mark", {50, 50}, {300, 300});
    rt->SetLocalScale({2, 2, 2});
    auto* mark = rt->gameObject().AddComponent<MarkObject>();
    mark->_displayType = c.type;
    rt->SetParent(&slot->transform());
    EXPECT_EQ(rt->GetSiblingIndex(), c.sibling);
    EXPECT_EQ(rt->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(rt->localScale(), (Vector3{1, 1, 1}));
    // Removed at once so that the next marker again finds exactly three children; a leftover one
    // would shift the expected indices.
    engine::DestroyImmediate(&rt->gameObject());
  }
  auto* rt = AddRect(canvasObject, "Glide", {50, 50}, {300, 300});
  rt->SetLocalScale({2, 2, 2});
  auto* glide = rt->gameObject().AddComponent<MarkObjectAnim>();
  glide->_displayType = MarkObject::DisplayType::Highest;
  glide->_timeMove = 0.5f;
  rt->SetParent(&slot->transform());
  EXPECT_EQ(rt->GetSiblingIndex(), 3);
  // Right after the change of parent the gliding marker is still far from the slot, where the
  // plain one has already jumped to zero.
  EXPECT_GT(rt->localPosition().x, 100.0f);
  h.Seconds(0.6f);
  EXPECT_NEAR(rt->localPosition().x, 0.0f, 1e-3f);
  // The glide moves only the position and leaves the scale at 2, unlike the snap, which resets it
  // to 1.
  EXPECT_EQ(rt->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(SmallEffects, PulseFollowsTheCurveAndRestarts) {
  GameObject* go = GameObject::Create("Score");
  auto* pulse = go->AddComponent<AnimText>();
  // The curve's value is added to a scale of 1, so this line from 0 to 1 gives 1.5 at half time.
  pulse->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  pulse->timeAnim = 1.0f;
  h.Frame();
  pulse->AnimTextNow();
  h.Seconds(0.5f);
  float mid = go->transform().localScale().x;
  EXPECT_NEAR(mid, 1.5f, 0.05f);
  pulse->AnimTextNow();  // from t = 0 again
  // A restarted pulse stands at 1 + 0.2 = 1.2 here; one that had carried on would be near 1.7.
  h.Seconds(0.2f);
  EXPECT_NEAR(go->transform().localScale().x, 1.2f, 0.05f);
  h.Seconds(1.0f);
  // The curve ends at 1, which would leave a scale of 2, so the end has to put the scale back to
  // 1.
  EXPECT_EQ(go->transform().localScale(), (Vector3{1, 1, 1}));
}

TEST_F(SmallEffects, RotateSpinsAHundredDegreesPerSecond) {
  GameObject* go = GameObject::Create("Coin");
  go->transform().SetEulerAngles({10, 0, 0});
  go->AddComponent<Rotate>();
  h.Frame(1.0f / 30);  // Start, then the first step
  // Read after the first step, so that only one whole step is measured: 100 × 1/30 = 3.33 degrees.
  // The tilt about x must survive the turning.
  float first = go->transform().eulerAngles().y;
  h.Frame(1.0f / 30);
  EXPECT_NEAR(go->transform().eulerAngles().y - first, 3.333f, 0.01f);
  EXPECT_NEAR(go->transform().eulerAngles().x, 10.0f, 0.01f);
}

TEST_F(SmallEffects, SpringSquashesAndSettlesKeepingItsVelocity) {
  GameObject* go = GameObject::Create("Jelly");
  auto* spring = go->AddComponent<SpringCtrl>();
  spring->PlaySpring();
  EXPECT_EQ(spring->currentScale, 0.15f);
  h.Frame();
  Vector3 s = go->transform().localScale();
  EXPECT_LT(s.x, 1.0f);
  EXPECT_GT(s.y, 1.0f);
  EXPECT_NEAR(s.x + s.y, 2.0f, 1e-5f);
  h.Frames(3);
  float vel = spring->velScale;
  EXPECT_NE(vel, 0.0f);
  // A replay in mid-swing sets the displacement back to 0.15 but keeps the velocity, so quick
  // repeated triggers run into each other.
  spring->PlaySpring();
  EXPECT_EQ(spring->currentScale, 0.15f);
  EXPECT_EQ(spring->velScale, vel);
  h.Seconds(3.0f);
  EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-3f);
}

}  // namespace
