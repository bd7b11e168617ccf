// The bonus bar's segments and sweep, and the small button effects.
#include <gtest/gtest.h>

#include "UiFoundationFixture.h"
#include "engine/io/Resources.h"
#include "engine/ui/Input.h"
#include "game/ui/BezierCurve.h"
#include "game/ui/ClickButton.h"
#include "game/ui/RandBonusBar.h"
#include "game/ui/RotateByAccelerometer.h"
#include "game/ui/ShinnyButton.h"
#include "game/ui/SoundClick.h"
#include "game/ui/UIBlocker.h"
#include "game/ui/UnlockButton.h"

namespace {

// Checks the bonus bar by placing its pointer or letting it sweep, and the button effects by
// clicking through the UI driver and reading scale, position and counters. MakeBar configures the
// bar while it is inactive, because activation starts the sweep with the values it finds. Tests
// that need a fixed pointer therefore call StopPoint before PointAt. The rest build their own
// small widgets on the shared canvas and advance the harness until each effect should have shown
// or settled.
class BonusAndButtons : public uifound::UiFoundationTest {
 protected:
  // A 500-wide bar with offset 20 (run range 230) over the given multipliers.
  RandBonusBar* MakeBar(std::vector<float> bonuses) {
    auto* go = &uifound::AddRect(canvasObject, "Bonus")->gameObject();
    go->SetActive(false);
    auto* bar = go->AddComponent<RandBonusBar>();
    bar->_sliderBar = uifound::AddRect(go, "Slider", {500, 40})->gameObject().AddComponent<engine::Image>();
    bar->_point = uifound::AddRect(go, "Point", {20, 60}, {0, 15})->gameObject().AddComponent<engine::Image>();
    // Segment i belongs to multiplier i, so the rects are added in the same order. The loop needs
    // the vector's size and has to come before the move below.
    for (std::size_t i = 0; i < bonuses.size(); ++i)
      bar->_bonusRects.emplace_back(uifound::AddRect(go, "Seg" + std::to_string(i)));
    bar->_bonuses = std::move(bonuses);
    // Half the slider's width less the offset gives the run range: 500 / 2 - 20 = 230.
    bar->_offset = 20;
    bar->_moveTime = 1;
    go->SetActive(true);
    return bar;
  }
  // Keeps the y that MakeBar gave the pointer, since only x selects a segment.
  void PointAt(RandBonusBar* bar, float x) { bar->_point->rectTransform()->SetAnchoredPosition({x, 15}); }
};

// The range of 460 split in five puts the borders at -138, -46, 46 and 138, and a border belongs
// to the segment on its right: (-138 + 230) / 92 = 1, the second multiplier. Positions beyond the
// range, and 230 itself, which would give index 5, fall to the nearest end segment.
TEST_F(BonusAndButtons, TheSegmentUnderThePointerFollowsItsPosition) {
  RandBonusBar* bar = MakeBar({2, 3, 5, 3, 2});  // segments 92 wide from -230
  bar->StopPoint();
  struct Case {
    float x;
    float bonus;
  };
  for (Case c : {Case{-250, 2}, Case{-230, 2}, Case{-138.1f, 2}, Case{-138, 3}, Case{-46, 5}, Case{45.9f, 5},
                 Case{46, 3}, Case{137.9f, 3}, Case{138, 2}, Case{230, 2}, Case{300, 2}}) {
    PointAt(bar, c.x);
    // No frame runs after the pointer is placed, so the bonus is worked out from the position at
    // the moment of the call.
    EXPECT_FLOAT_EQ(bar->GetCurrentBonus(), c.bonus) << "x = " << c.x;
  }
}

TEST_F(BonusAndButtons, TheSweepStartsAtTheLeftEdgeTurnsShortOfTheEndsAndStops) {
  RandBonusBar* bar = MakeBar({1, 2});
  // The start is the slider's true edge, -500 / 2, which lies 20 beyond the turning point at -230.
  EXPECT_FLOAT_EQ(bar->_point->rectTransform()->anchoredPosition().x, -250);
  EXPECT_EQ(bar->_point->rectTransform()->anchoredPosition().y, 15);
  // Just past one _moveTime, when the pointer is at its right turn. It covers about 8 units a
  // frame, hence the tolerance of 10.
  harness.Seconds(1.02f);
  EXPECT_NEAR(bar->_point->rectTransform()->anchoredPosition().x, 230, 10);
  harness.Seconds(1.0f);
  EXPECT_NEAR(bar->_point->rectTransform()->anchoredPosition().x, -230, 10);
  bar->StopPoint();
  float frozen = bar->GetCurrentBonus();
  harness.Seconds(0.5f);
  EXPECT_EQ(bar->GetCurrentBonus(), frozen);
  // A new run goes back to the edge instead of carrying on from where the pointer stopped.
  bar->RunPoint();
  EXPECT_FLOAT_EQ(bar->_point->rectTransform()->anchoredPosition().x, -250);
}

// Three segments are about 153 wide, with borders near -77 and 77. The pointer jumps from -250 to
// 200, and (200 + 230) / 153 = 2.8 selects segment 2, so the one skipped over must stay at scale
// 1.
TEST_F(BonusAndButtons, OnlyTheSegmentEnteredPulses) {
  RandBonusBar* bar = MakeBar({2, 3, 5});
  bar->StopPoint();
  PointAt(bar, 200);  // crosses segment 1 in one frame, ends in 2
  harness.Seconds(0.1f);
  EXPECT_GT(bar->_bonusRects[2]->localScale().x, 1.05f);
  EXPECT_FLOAT_EQ(bar->_bonusRects[1]->localScale().x, 1);
  harness.Seconds(0.4f);
  EXPECT_FLOAT_EQ(bar->_bonusRects[2]->localScale().x, 1);
  // With a single segment the pointer never enters a new one, so a whole sweep and more leaves its
  // scale alone.
  RandBonusBar* single = MakeBar({4});
  harness.Seconds(1.5f);
  EXPECT_FLOAT_EQ(single->GetCurrentBonus(), 4);
  EXPECT_FLOAT_EQ(single->_bonusRects[0]->localScale().x, 1);
}

TEST_F(BonusAndButtons, AClickSquashesTheButtonWithASpringThatSettlesAndPlaysTheClick) {
  auto* btn = uifound::AddButton(canvasObject, "Btn", {200, 100});
  auto* spring = btn->gameObject().AddComponent<ClickButton>();
  btn->gameObject().AddComponent<SoundClick>();
  audio->audioClick->clip = engine::Resources::Load<engine::AudioClip>("Audio/Sounds/click");
  harness.Frame();
  EXPECT_FALSE(spring->enabled());  // idle until the first click
  EXPECT_TRUE(ui.Click("Canvas/Btn"));
  EXPECT_TRUE(spring->enabled());
  EXPECT_EQ(Plays("click"), 1);
  harness.Frame();
  engine::Vector3 s = btn->transform().localScale();
  EXPECT_LT(s.x, 1.0f);  // narrower and taller
  EXPECT_GT(s.y, 1.0f);
  // What one axis loses the other gains: an x of 0.9 goes with a y of 1.1.
  EXPECT_NEAR(s.x + s.y, 2.0f, 1e-5f);
  harness.Seconds(2.0f);
  EXPECT_NEAR(btn->transform().localScale().x, 1.0f, 1e-3f);
}

TEST_F(BonusAndButtons, TheShineRunsOnlyWhileTheButtonIsInteractable) {
  auto* btn = uifound::AddButton(canvasObject, "Btn", {200, 100});
  auto* shine = uifound::AddRect(&btn->gameObject(), "Shine", {40, 100})->gameObject().AddComponent<engine::Image>();
  btn->SetInteractable(false);
  // The effect needs its shine image before it becomes active, so the button is off while the
  // field is set.
  btn->gameObject().SetActive(false);
  auto* sb = btn->gameObject().AddComponent<ShinnyButton>();
  sb->_shinny = shine;
  btn->gameObject().SetActive(true);
  harness.Seconds(4.0f);
  EXPECT_FLOAT_EQ(btn->transform().localScale().x, 1);
  // While the button is disabled the shine stays parked at 500, to the right of the button.
  EXPECT_FLOAT_EQ(shine->rectTransform()->anchoredPosition().x, 500);
  btn->SetInteractable(true);
  // The cycles keep their rhythm while the button is disabled. This check falls 0.5 s into the new
  // cycle, during the swelling, and the next one 1.8 s into it, when the shine has passed the
  // centre.
  harness.Seconds(0.6f);  // the next cycle starts at 4.1 s
  EXPECT_GT(btn->transform().localScale().x, 1.05f);
  harness.Seconds(1.3f);
  EXPECT_LT(shine->rectTransform()->anchoredPosition().x, 0);
}

TEST_F(BonusAndButtons, LocksBlockersTiltAndCurves) {
  auto* btn = uifound::AddButton(canvasObject, "Lock", {200, 100});
  auto* lock = btn->gameObject().AddComponent<UnlockButton>();
  int locked = 0, unlocked = 0;
  lock->clickOnLock.Add([&] { ++locked; });
  lock->clickOnUnlock.Add([&] { ++unlocked; });
  // The first click meets the unlocked state and the second the locked one, so each handler runs
  // exactly once.
  ui.Click("Canvas/Lock");
  lock->SetIsLock(true);
  ui.Click("Canvas/Lock");
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(locked, 1);

  auto* blockerImage =
      uifound::AddRect(canvasObject, "Blocker", {1080, 1920})->gameObject().AddComponent<engine::Image>();
  // Starts as an image that lets touches through. It covers the whole button as a later sibling,
  // so only the blocker decides whether the click arrives.
  blockerImage->SetRaycastTarget(false);
  auto* blocker = blockerImage->gameObject().AddComponent<UIBlocker>();
  blocker->Block();
  EXPECT_FALSE(ui.Click("Canvas/Lock"));
  blocker->Block();
  blocker->Unblock();  // no counting
  EXPECT_TRUE(ui.Click("Canvas/Lock"));

  auto* hanging = uifound::AddRect(canvasObject, "Hanging");
  auto* tilt = hanging->gameObject().AddComponent<RotateByAccelerometer>();
  tilt->hangingObject = hanging;
  engine::Input::SetAcceleration({2, 0, 0});
  harness.Seconds(3.0f);
  EXPECT_NEAR(tilt->currentAngle, 30, 0.01f);  // clamped to the maximum
  engine::Input::SetAcceleration({0, 0, 0});
  harness.Seconds(3.0f);
  EXPECT_NEAR(tilt->currentAngle, 0, 0.01f);

  // The first two arguments are the end points and the last two the control points. At t = 0.5
  // both controls weigh 3/8, so y = 0.375 × 10 + 0.375 × 10 = 7.5.
  BezierCurve curve({0, 0}, {10, 0}, {0, 10}, {10, 10});
  EXPECT_EQ(curve.GetSegment(0), (engine::Vector2{0, 0}));
  EXPECT_EQ(curve.GetSegment(1), (engine::Vector2{10, 0}));
  EXPECT_FLOAT_EQ(curve.GetSegment(0.5f).y, 7.5f);
}

}  // namespace
