// Tween components: the loop rule (1 plays once, 0 repeats for ever, -1 ping-pongs), Revert,
// cancellation on disable, and the skeleton fade.
#include <gtest/gtest.h>

#include "UiWidgetFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/AlphaTweenAnim.h"
#include "game/ui/CanvasSkeletonFade.h"
#include "game/ui/TransformTweenAnim.h"
#include "game/ui/TweenScale.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using widgets::AddRect;

// Runs the tween components on a simulated clock and compares their values with positions worked
// out by hand. Objects are mostly built inactive, configured, then activated, because activation
// is what starts the automatic tweens and reads the fields. Tests that turn off play on activation
// call Revert themselves. Whether a tween still runs is asked of the shared tween registry by game
// object, which is how cancellation on disable is told apart from a value that merely stands
// still.
class TweenComponents : public widgets::WidgetTest {
 protected:
  // An inactive UI object with a TransformTweenAnim set up, ready to be enabled.
  TransformTweenAnim* MakeAnim(TransformTweenAnim::TweenType type, int loops, bool ui = true) {
    GameObject* go = ui ? &AddRect(canvasObject, "Anim")->gameObject() : GameObject::Create("Anim");
    // Deactivating before the component is added holds back its enable step until the caller has
    // filled in the fields.
    go->SetActive(false);
    auto* a = go->AddComponent<TransformTweenAnim>();
    a->_type = type;
    a->_loopCount = loops;
    a->_duration = 1.0f;
    return a;
  }
  // Only for objects made with ui set to true, since the others have no rect transform to read.
  static Vector2 Anchored(TransformTweenAnim* a) { return a->transform().AsRectTransform()->anchoredPosition(); }
};

TEST_F(TweenComponents, UiMoveLoopCountsRestartFromTheStartValue) {
  struct Case {
    int loops;
    float after;    // seconds after enabling
    float expectX;  // anchored x then
    bool stillTweening;
  } cases[] = {
      {1, 0.5f, 50, true},  {1, 1.2f, 100, false},  // once, then it stays at the end
      {2, 1.5f, 50, true},  {2, 2.2f, 100, false},  // twice, each from the start (not back)
      {0, 3.5f, 50, true},                          // the default repeats for ever
      {-1, 1.5f, 50, true}, {-1, 1.75f, 25, true},  // -1 with Pingpong goes back and forth
  };
  // With a one second linear move over 100 units, 1.5 s is halfway through the second run, hence
  // 50. Two loops end at 100, where a return trip would end at 0. For -1, 1.75 s is three quarters
  // of the way back, 100 - 75 = 25, where a restart would show 75.
  for (const auto& c : cases) {
    auto* a = MakeAnim(TransformTweenAnim::TweenType::Move, c.loops);
    a->_fromValue = {0, 0, 0};
    a->_toValue = {100, 40, 0};
    a->gameObject().SetActive(true);
    // The start value is written on activation, before any frame has run.
    EXPECT_EQ(Anchored(a), (Vector2{0, 0}));
    h.Seconds(c.after);
    // The tolerance of 2 units equals 0.02 s of movement, a little over one frame at 60 frames per
    // second.
    EXPECT_NEAR(Anchored(a).x, c.expectX, 2.0f) << "loops " << c.loops << " at " << c.after;
    EXPECT_EQ(engine::Tweens::IsTweening(&a->gameObject()), c.stillTweening) << c.loops;
    engine::DestroyImmediate(&a->gameObject());
  }
}

TEST_F(TweenComponents, ClampRestartsEndlesslyAndDisableCancels) {
  auto* a = MakeAnim(TransformTweenAnim::TweenType::Scale, -1);
  a->_loopType = TransformTweenAnim::LoopType::Clamp;
  a->_fromValue = {1, 1, 1};
  a->_toValue = {2, 2, 2};
  a->gameObject().SetActive(true);
  h.Seconds(1.25f);
  // A quarter second into the second run gives 1 + 0.25 = 1.25; a ping-pong would be at 1.75 by
  // then.
  EXPECT_NEAR(a->transform().localScale().x, 1.25f, 0.03f);  // restarted, not on its way back
  a->gameObject().SetActive(false);
  EXPECT_FALSE(engine::Tweens::IsTweening(&a->gameObject()));
}

TEST_F(TweenComponents, RevertPlaysBackwardsExceptForEndlessAndLocalRotate) {
  auto* scale = MakeAnim(TransformTweenAnim::TweenType::Scale, 1);
  scale->_playOnActive = false;
  scale->_fromValue = {1, 1, 1};
  scale->_toValue = {3, 3, 3};
  scale->gameObject().SetActive(true);
  scale->Revert();
  // Revert jumps to the end value within the call, then tweens back to the start value over the
  // duration.
  EXPECT_EQ(scale->transform().localScale(), (Vector3{3, 3, 3}));
  h.Seconds(1.1f);
  EXPECT_NEAR(scale->transform().localScale().x, 1.0f, 1e-4f);

  auto* endless = MakeAnim(TransformTweenAnim::TweenType::Scale, -1);
  endless->_playOnActive = false;
  endless->_toValue = {3, 3, 3};
  endless->gameObject().SetActive(true);
  // For an endless loop Revert starts no tween at all, so nothing is registered for the object.
  endless->Revert();
  EXPECT_FALSE(engine::Tweens::IsTweening(&endless->gameObject()));

  auto* rot = MakeAnim(TransformTweenAnim::TweenType::LocalRotate, 1, false);
  rot->_playOnActive = false;
  rot->gameObject().SetActive(true);
  rot->Revert();
  EXPECT_FALSE(engine::Tweens::IsTweening(&rot->gameObject()));
}

TEST_F(TweenComponents, NonUiMoveTweensTheWorldPosition) {
  // Without a rect transform, Move works on the world position instead of the anchored one.
  auto* a = MakeAnim(TransformTweenAnim::TweenType::Move, 1, false);
  a->_fromValue = {10, 0, 0};
  a->_toValue = {20, 0, 0};
  a->gameObject().SetActive(true);
  EXPECT_EQ(a->transform().position(), (Vector3{10, 0, 0}));
  h.Seconds(1.1f);
  EXPECT_NEAR(a->transform().position().x, 20.0f, 1e-4f);
}

TEST_F(TweenComponents, AlphaFadeOnceOrForeverAndNeverCancelled) {
  auto make = [&](int loops) {
    GameObject* go = GameObject::Create("Fade");
    go->SetActive(false);
    auto* g = go->AddComponent<engine::CanvasGroup>();
    auto* a = go->AddComponent<AlphaTweenAnim>();
    a->_loopCount = loops;
    a->_duration = 1.0f;
    go->SetActive(true);
    // The group is returned beside the component because the alpha is read from the group, not
    // from the tween.
    return std::pair{g, a};
  };
  auto [onceGroup, once] = make(1);
  auto [loopGroup, loop] = make(0);
  EXPECT_EQ(once->Duration(), 1.0f);
  h.Seconds(1.5f);
  EXPECT_FLOAT_EQ(onceGroup->alpha(), 1.0f);
  // 1.5 s is one full fade plus half of the next, so the looping group is back at 0.5 while the
  // single fade rests at 1.
  EXPECT_NEAR(loopGroup->alpha(), 0.5f, 0.03f);  // fading again from 0
  loop->gameObject().SetActive(false);
  h.Seconds(0.25f);
  // The fade went on from 0.5 for another 0.25 s although its object was inactive.
  EXPECT_NEAR(loopGroup->alpha(), 0.75f, 0.03f);  // disabling cancels nothing
  once->Revert();
  EXPECT_FLOAT_EQ(onceGroup->alpha(), 1.0f);
  h.Seconds(1.1f);
  EXPECT_FLOAT_EQ(onceGroup->alpha(), 0.0f);
}

TEST_F(TweenComponents, TweenScaleDisabledDuringItsDelayStartsOver) {
  GameObject* go = GameObject::Create("Grow");
  go->SetActive(false);
  auto* t = go->AddComponent<TweenScale>();
  t->_startScale = {0, 0, 0};
  t->_toScale = {1, 1, 1};
  t->_delayShow = 0.5f;
  t->_time = 0.5f;
  go->SetActive(true);
  h.Seconds(0.3f);
  go->SetActive(false);
  // 0.2 is neither the start scale nor the target, so a write by a leftover tween would show.
  go->transform().SetLocalScale({0.2f, 0.2f, 0.2f});
  h.Seconds(1.0f);
  EXPECT_EQ(go->transform().localScale().x, 0.2f);  // the delayed grow was cancelled
  go->SetActive(true);
  // The start scale is applied on enabling, not after the delay, so the object does not show its
  // old size while it waits.
  EXPECT_EQ(go->transform().localScale().x, 0.0f);
  h.Seconds(0.75f);
  // The delay counts afresh: 0.75 s less 0.5 s of delay leaves 0.25 s of a 0.5 s growth, which is
  // half. Had the first 0.3 s counted, the scale would already be 1.
  EXPECT_NEAR(go->transform().localScale().x, 0.5f, 0.05f);
  h.Seconds(0.5f);
  EXPECT_NEAR(go->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(TweenComponents, SkeletonFadeSetsAlphaKeepsColourAndSkipsDestroyed) {
  GameObject* root = GameObject::Create("Room");
  auto* group = root->AddComponent<engine::CanvasGroup>();
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", root);
  b->SetActive(false);
  auto* ga = a->AddComponent<engine::SkeletonGraphic>();
  ga->color = {0.2f, 0.4f, 0.6f, 1.0f};
  auto* gb = b->AddComponent<engine::SkeletonGraphic>();
  auto* fade = root->AddComponent<CanvasSkeletonFade>();
  // The list is filled when the component is added, so both skeletons must exist by then. The one
  // on the inactive child is included.
  ASSERT_EQ(fade->m_Skeletons.size(), 2u);
  // The list now holds a destroyed entry, which SetAlpha has to step over to reach the second
  // skeleton.
  engine::DestroyImmediate(a);
  fade->SetAlpha(0.3f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.3f);
  EXPECT_FLOAT_EQ(gb->color.a, 0.3f);
  EXPECT_FLOAT_EQ(gb->color.r, 1.0f);
  EXPECT_FLOAT_EQ(fade->GetAlpha(), 0.3f);
  fade->SetInteractable(false);
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocksRaycasts());
  // SetInteractable(false) cleared both flags, and this call restores just the raycast one, so a
  // group can block input without reacting to it.
  fade->SetBlockRaycast(true);
  EXPECT_TRUE(group->blocksRaycasts());
  EXPECT_FALSE(group->interactable());
}

}  // namespace
