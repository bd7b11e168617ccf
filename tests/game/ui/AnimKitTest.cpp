// The UI animation kit: intros and outros with their eases, button locks, the unscaled option,
// the element stagger and the group controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UiFoundationFixture.h"
#include "engine/core/Time.h"
#include "game/ui/MoveFade.h"
#include "game/ui/MoveFadeElement.h"
#include "game/ui/ScaleFade.h"
#include "game/ui/UIAnim.h"
#include "game/ui/UIAnimCtrl.h"

namespace {

using engine::GameObject;

// Plays intros and outros frame by frame and checks where positions, alpha, scale and button locks
// stand before, during and after them. The parts are built inactive and fully configured, then a
// Show or Play call sets the start state at once and the harness frames carry the tweens to their
// callbacks. Group and stagger tests work the same way, with several tweens behind one callback.
// Tests that stop the clock do it through the global time scale, so it has to be set before the
// frames it should affect run.
class AnimKit : public uifound::UiFoundationTest {
 protected:
  // An inactive animated part with a MoveFade, a canvas group, a UIAnim and one button.
  UIAnim* MakeAnimated(const char* name, MoveFadeSO* in, MoveFadeSO* out, bool ignoreTimeScale = false) {
    // Stays inactive while the fade gets its settings; it is ShowIntro that switches the part on.
    auto* rt = uifound::AddRect(canvasObject, name, {400, 400});
    GameObject* go = &rt->gameObject();
    go->SetActive(false);
    go->AddComponent<engine::CanvasGroup>();
    auto* mf = go->AddComponent<MoveFade>();
    mf->_moveFadeIntro = in;
    mf->_moveFadeOuttro = out;
    mf->m_IgnoreTimeScale = ignoreTimeScale;
    // The field holds only the latest button: a test that builds two parts can reach just the
    // second one's through it.
    button = uifound::AddButton(go, "Btn");
    return go->AddComponent<UIAnim>();
  }
  engine::Button* button = nullptr;
};

// With no fade component both callbacks run inside the calls, before any frame. The inactive
// object and the disabled button also show that this path skips the activation and the unlocking
// that a real intro does.
TEST_F(AnimKit, WithoutAnIntroTheCallbackRunsAtOnceAndNothingIsTouched) {
  auto* go = &uifound::AddRect(canvasObject, "Bare")->gameObject();
  go->SetActive(false);
  auto* btn = uifound::AddButton(go, "Btn");
  btn->SetInteractable(false);
  auto* anim = go->AddComponent<UIAnim>();
  int calls = 0;
  anim->ShowIntro([&] { ++calls; });
  anim->ShowOutro([&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FALSE(btn->interactable());
}

TEST_F(AnimKit, IntroOvershootsWithOutBackAndOutroBacksOffWithInBackWhileButtonsAreLocked) {
  UIAnim* anim = MakeAnimated("Panel", MakeMoveFade(0.5f, true, -100, 0), MakeMoveFade(0.5f, true, 0, -100));
  button->SetInteractable(false);  // unlocked by the end of the intro all the same
  auto* rect = anim->transform().AsRectTransform();
  auto* group = anim->GetComponent<engine::CanvasGroup>();
  bool introDone = false;
  anim->ShowIntro([&] { introDone = true; });
  EXPECT_TRUE(anim->gameObject().activeSelf());
  // The start pose is applied within the call, so the part is not seen at its resting place for a
  // frame.
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -100);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  float highest = -1000;
  while (!introDone) {
    // Checked before every frame, so the lock has to hold from the call itself up to the callback.
    EXPECT_FALSE(button->interactable());
    harness.Frame();
    highest = std::max(highest, rect->anchoredPosition().y);
  }
  EXPECT_GT(highest, 1.0f);  // out-back passes the end before settling
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  EXPECT_TRUE(button->interactable());

  bool outroDone = false;
  anim->ShowOutro([&] { outroDone = true; });
  EXPECT_FALSE(button->interactable());
  // Reset below every position on the path, or the intro's peak would already satisfy the check on
  // the outro.
  highest = -1000;
  while (!outroDone) {
    harness.Frame();
    highest = std::max(highest, rect->anchoredPosition().y);
  }
  EXPECT_GT(highest, 1.0f);  // in-back first moves away from the end
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -100);
  EXPECT_TRUE(button->interactable());
  EXPECT_TRUE(anim->gameObject().activeSelf());  // an outro never deactivates
}

// Both parts share the same 0.3 s move and differ only in the ignore flag, so the frozen clock
// alone explains the different results.
TEST_F(AnimKit, UnscaledAnimationsCompleteAtTimeScaleZeroAndScaledOnesWait) {
  UIAnim* unscaled = MakeAnimated("Unscaled", MakeMoveFade(0.3f, true, -50, 0), nullptr, true);
  UIAnim* scaled = MakeAnimated("Scaled", MakeMoveFade(0.3f, true, -50, 0), nullptr, false);
  engine::Time::SetTimeScale(0);
  bool unscaledDone = false, scaledDone = false;
  unscaled->ShowIntro([&] { unscaledDone = true; });
  scaled->ShowIntro([&] { scaledDone = true; });
  harness.Seconds(0.5f);
  EXPECT_TRUE(unscaledDone);
  EXPECT_FLOAT_EQ(unscaled->transform().AsRectTransform()->anchoredPosition().y, 0);
  EXPECT_FALSE(scaledDone);
  EXPECT_FLOAT_EQ(scaled->transform().AsRectTransform()->anchoredPosition().y, -50);
  // The scaled intro was only held at its start, not dropped: once the clock runs again, 0.5 s is
  // enough for its 0.3 s.
  engine::Time::SetTimeScale(1);
  harness.Seconds(0.5f);
  EXPECT_TRUE(scaledDone);
}

// The fade starts from whatever alpha the group has, here 0.4, and ends at 1, while the scale runs
// from 0.5 to 1.
TEST_F(AnimKit, ScaleFadeKeepsTheAlphaAndAReplayStillCompletesTheFirstPlay) {
  auto* go = &uifound::AddRect(canvasObject, "Scaled")->gameObject();
  auto* group = go->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.4f);
  auto* sf = go->AddComponent<ScaleFade>();
  // The component is given the address of this local, so it has to stay in scope as long as frames
  // are played.
  ScaleFadeSO so;
  so.Duration = 0.5f;
  so.FromScale = {0.5f, 0.5f, 0.5f};
  sf->_scaleFadeIntro = &so;
  int first = 0, second = 0;
  sf->ShowIntro([&] { ++first; });
  EXPECT_FLOAT_EQ(group->alpha(), 0.4f);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.5f);
  harness.Seconds(0.25f);
  // The first play would end at 0.5 s and the replay, begun at 0.25 s, ends at 0.75 s. The checks
  // at 0.55 s and 0.8 s each fall just after one of these ends.
  sf->ShowIntro([&] { ++second; });
  harness.Seconds(0.3f);
  EXPECT_EQ(first, 1);  // the first play's own completion still comes
  EXPECT_EQ(second, 0);
  harness.Seconds(0.25f);
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(AnimKit, ElementStaggerStartsChildrenAtStepsOfTheDurationAndCallsBackAtTheLastEnd) {
  struct Case {
    float transTime;
    float callbackAt;  // seconds, with three children of a 0.3 s move
  };
  // Child i starts after i × transTime × duration, so the last of three ends at 0.3 + 2 ×
  // transTime × 0.3: a step of 0.5 gives 0.3 + 0.3 = 0.6 s.
  for (Case c : {Case{0.0f, 0.3f}, Case{0.5f, 0.6f}, Case{1.0f, 0.9f}}) {
    SCOPED_TRACE(c.transTime);
    auto* parent = &uifound::AddRect(canvasObject, "List")->gameObject();
    std::vector<engine::RectTransform*> kids;
    for (int i = 0; i < 3; ++i)
      kids.push_back(uifound::AddRect(parent, "Item" + std::to_string(i), {50, 50}, {0, 200}));
    auto* element = parent->AddComponent<MoveFadeElement>();
    element->_moveFadeIntro = MakeMoveFade(0.3f, true, -200, 0);
    // A linear ease cannot dip below its start, so any progress at all shows as y above -200.
    element->_introEase = engine::Ease::Linear;
    element->_transTime = c.transTime;
    bool done = false;
    element->ShowIntro([&] { done = true; });
    // Children still waiting for their turn are also put at the start offset at once.
    for (auto* k : kids) EXPECT_FLOAT_EQ(k->anchoredPosition().y, -200);
    harness.Frame();
    // With no stagger every child moves in the first frame; otherwise only the first one.
    EXPECT_GT(kids[0]->anchoredPosition().y, -200);
    if (c.transTime == 0.0f) {
      EXPECT_GT(kids[2]->anchoredPosition().y, -200);
    } else {
      EXPECT_FLOAT_EQ(kids[2]->anchoredPosition().y, -200);
    }
    // One frame has already been played above, so it is added to the measured time. The tolerance
    // below is about two frames.
    float t = 1.0f / 60.0f + SecondsUntil([&] { return done; });
    EXPECT_NEAR(t, c.callbackAt, 0.035f);
    for (auto* k : kids) EXPECT_FLOAT_EQ(k->anchoredPosition().y, 0);
    engine::DestroyImmediate(parent);
  }
}

// With a step of 1, B waits one full duration, 0.2 s, after A. At time scale zero that wait never
// ends, although B's own tween would run.
TEST_F(AnimKit, ElementStaggerWaitsFollowTheScaledClockEvenWhenUnscaled) {
  auto* parent = &uifound::AddRect(canvasObject, "List")->gameObject();
  auto* a = uifound::AddRect(parent, "A", {50, 50});
  auto* b = uifound::AddRect(parent, "B", {50, 50});
  auto* element = parent->AddComponent<MoveFadeElement>();
  element->_moveFadeIntro = MakeMoveFade(0.2f, true, -100, 0);
  element->m_IgnoreTimeScale = true;
  element->_transTime = 1.0f;
  engine::Time::SetTimeScale(0);
  element->ShowIntro(nullptr);
  harness.Seconds(1.0f);
  EXPECT_FLOAT_EQ(a->anchoredPosition().y, 0);     // its tween is unscaled
  EXPECT_FLOAT_EQ(b->anchoredPosition().y, -100);  // the stagger wait is not
}

TEST_F(AnimKit, GroupCallsBackOnceWhenAllHaveEndedAndAnEmptyGroupAtOnce) {
  int emptyCalls = 0;
  UIAnimCtrl empty({});
  empty.PlayIntro([&] { ++emptyCalls; });
  empty.PlayOutro([&] { ++emptyCalls; });
  EXPECT_EQ(emptyCalls, 2);

  UIAnim* a = MakeAnimated("A", MakeMoveFade(0.2f), MakeMoveFade(0.2f));
  UIAnim* b = MakeAnimated("B", MakeMoveFade(0.4f), MakeMoveFade(0.4f));
  // The callback has to wait for the slower member, b, with its 0.4 s.
  UIAnimCtrl group({a, b});
  int first = 0, second = 0;
  group.PlayIntro([&] { ++first; });
  // At 0.1 s neither member has ended, so all the completions of the first run arrive after the
  // replay: four in total for a group of two.
  harness.Seconds(0.1f);
  // A replay replaces the callback; stale completions still count, the callback comes once.
  group.PlayIntro([&] { ++second; });
  harness.Seconds(1.0f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
