// Tween manager behaviour: values over time, loops, control, kills, targets, time and order.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

// The shared value starts at -1, which lies outside the ranges tweened here, so a test can tell
// "never written" from "written with 0".
class Tweening : public ::testing::Test {
 protected:
  // Steps frames of 0.125 s (exact in binary) until `seconds` have passed.
  void Play(float seconds) {
    // Rounds to the nearest whole number of frames, so float division cannot drop the last one.
    for (int i = 0; i < static_cast<int>(seconds / 0.125f + 0.5f); ++i) h.Frame(0.125f);
  }
  // Every tween made here writes the same member. When a test runs two of them at once, the one
  // updated last decides what is seen.
  Tween Track(float from, float to, float duration) {
    return Tweens::Value(from, to, duration, [this](float v) { value = v; });
  }

  engine::testing::Harness h;
  float value = -1.0f;
  std::vector<std::string> events;
};

TEST_F(Tweening, ValueTweenEasesFromStartToEndAndCompletesOnce) {
  int completions = 0;
  Tween t = Track(10, 20, 1.0f).SetEase(Ease::OutQuad).OnComplete([&] { ++completions; });
  EXPECT_EQ(value, -1.0f);  // nothing happens before the tween step
  Play(0.5f);
  EXPECT_FLOAT_EQ(value, 17.5f);  // 10 + 10 * OutQuad(0.5)
  EXPECT_TRUE(t.IsActive());
  Play(0.5f);
  EXPECT_EQ(value, 20.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
  // Plays on past the end to show that a finished tween is not completed a second time.
  Play(1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, VectorAndColourValueTweensInterpolateEveryComponent) {
  engine::Vector2 v2;
  Vector3 v3;
  engine::Color c;
  Tweens::Value(engine::Vector2{0, 10}, engine::Vector2{4, 20}, 1.0f, [&](engine::Vector2 v) { v2 = v; });
  Tweens::Value(Vector3{0, 0, 8}, Vector3{8, -8, 0}, 1.0f, [&](Vector3 v) { v3 = v; });
  Tweens::Value(engine::Color{0, 0, 0, 0}, engine::Color{1, 0.5f, 0.25f, 1}, 1.0f, [&](engine::Color v) { c = v; });
  // A quarter of the way each component moves by a quarter of its own range, for example y of the
  // first vector goes 10 + 0.25 * 10 = 12.5. The inputs are picked so that the results are exact
  // in binary and can be compared with equality.
  Play(0.25f);
  EXPECT_EQ(v2, (engine::Vector2{1, 12.5f}));
  EXPECT_EQ(v3, (Vector3{2, -2, 6}));
  EXPECT_EQ(c, (engine::Color{0.25f, 0.125f, 0.0625f, 0.25f}));
}

// One loop setting and the values expected along the way. Samples must be in rising order, since
// the test only plays forward, and at multiples of the 0.125 s frame.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  std::vector<std::pair<float, float>> samples;  // (seconds played, value) on 0 -> 8 over 1 s
  float endsAt;                                  // < 0: still running after 20 s
};

TEST(TweenLoops, CountsModesAndEndlessLoops) {
  // Counts of 0 and -1 both mean endless. With Restart, 1.25 s is 0.25 s into the second loop, so
  // 2; with Yoyo the same moment is on the way back, so 6. A restart loop that ends stays at 8 and
  // does not wrap to 0, while yoyo ends at 0 after an even number of legs and at 8 after an odd
  // one.
  const std::vector<LoopCase> cases = {
      {"once", 1, LoopType::Restart, {{0.5f, 4}, {1.0f, 8}}, 1.0f},
      {"restart twice", 2, LoopType::Restart, {{0.5f, 4}, {1.25f, 2}, {1.75f, 6}, {2.0f, 8}}, 2.0f},
      {"restart for ever (0)", 0, LoopType::Restart, {{0.5f, 4}, {7.25f, 2}}, -1},
      {"restart for ever (-1)", -1, LoopType::Restart, {{3.75f, 6}}, -1},
      {"yoyo six legs", 6, LoopType::Yoyo, {{0.5f, 4}, {1.25f, 6}, {2.25f, 2}, {5.75f, 2}, {6.0f, 0}}, 6.0f},
      {"yoyo three legs", 3, LoopType::Yoyo, {{1.5f, 4}, {2.75f, 6}, {3.0f, 8}}, 3.0f},
      {"ping-pong for ever", -1, LoopType::Yoyo, {{1.25f, 6}, {10.25f, 2}, {11.5f, 4}}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::Harness run;  // a fresh run per case
    float v = -1;
    bool done = false;
    Tween t =
        Tweens::Value(0, 8, 1.0f, [&](float x) { v = x; }).SetLoops(c.loops, c.type).OnComplete([&] { done = true; });
    float played = 0;
    for (auto [at, expected] : c.samples) {
      // The played time carries over from one sample to the next. Summing 0.125 is exact in float,
      // so the loop stops right at the sample and not a frame later.
      for (; played < at; played += 0.125f) run.Frame(0.125f);
      EXPECT_NEAR(v, expected, 1e-4) << "at " << at;
    }
    // Goes well past the last end in the table, so that a tween which should be endless has had
    // the chance to stop.
    for (; played < 20.0f; played += 0.125f) run.Frame(0.125f);
    EXPECT_EQ(done, c.endsAt >= 0);
    EXPECT_EQ(t.IsActive(), c.endsAt < 0);
  }
}

TEST_F(Tweening, LoopCountAfterPingPongReplaysFromTheStart) {
  // The order of the calls matters: SetLoops without a type goes back to Restart and so replaces
  // the ping-pong mode set before it.
  Tween t = Track(0, 8, 1.0f).SetPingPong().SetLoops(2);
  Play(1.25f);
  EXPECT_FLOAT_EQ(value, 2.0f);  // restarted, not on the way back (6)
  Play(0.75f);
  EXPECT_EQ(value, 8.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, StepCompleteFiresAtTheEndOfEveryLoop) {
  int steps = 0;
  int completes = 0;
  Track(0, 1, 0.5f).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
  // Two of the three loops have ended, so two steps are counted and completion has not come yet.
  Play(1.0f);
  EXPECT_EQ(steps, 2);
  Play(1.0f);
  // The last loop raises both events: its own step and the completion of the whole tween.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
}

TEST_F(Tweening, KillStopsWithoutCompletionUnlessAsked) {
  int completes = 0;
  Tween a = Track(0, 8, 1.0f).OnComplete([&] { ++completes; });
  Play(0.5f);
  // The value stays where the last frame left it, 8 * 0.5 = 4, although another second is played.
  a.Kill();
  Play(1.0f);
  EXPECT_EQ(value, 4.0f);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(a.IsActive());

  Tween b = Track(0, 8, 1.0f).OnComplete([&] { ++completes; });
  Play(0.25f);
  // Killing with completion writes the end value and calls OnComplete right inside the call; no
  // frame is played before the checks.
  b.Kill(true);
  EXPECT_EQ(value, 8.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(Tweening, KillByTargetAndByIdLeavesOtherTweens) {
  GameObject* phone = GameObject::Create("Phone");
  GameObject* icon = GameObject::Create("Icon");
  std::vector<std::string> fired;
  // The last argument ties the call to the phone, so a kill by target finds it although it
  // animates nothing on the phone.
  Tweens::DelayedCall(
      0.5f, [&] { fired.push_back("phone call"); }, phone);
  Tweens::Scale(phone->transform(), 2.0f, 1.0f).OnComplete([&] { fired.push_back("phone scale"); });
  Tweens::Scale(icon->transform(), 2.0f, 1.0f).OnComplete([&] { fired.push_back("icon scale"); });
  Tweens::DelayedCall(0.5f, [&] { fired.push_back("unbound"); });
  Tween byId = Tweens::DelayedCall(0.5f, [&] { fired.push_back("by id"); });
  Tweens::DelayedCall(0.5f, [&] { fired.push_back("other id"); }).SetId(77);
  Play(0.25f);
  EXPECT_TRUE(Tweens::IsTweening(phone));
  // The delayed call and the scale tween; the icon's tween and the unbound calls are not touched.
  EXPECT_EQ(Tweens::Kill(phone), 2);
  // A tween has an id of its own even when none was set, and it can be killed through that as
  // well.
  EXPECT_EQ(Tweens::Kill(byId.id()), 1);
  EXPECT_FALSE(Tweens::IsTweening(phone));
  EXPECT_TRUE(Tweens::IsTweening(77));
  Play(1.0f);
  // The two calls come due in the same frame at 0.5 s and fire in creation order; the icon's scale
  // completes later, at 1 s.
  EXPECT_EQ(fired, (std::vector<std::string>{"unbound", "other id", "icon scale"}));
  EXPECT_EQ(phone->transform().localScale(), (Vector3{1.25f, 1.25f, 1.25f}));  // left where it was killed
}

TEST_F(Tweening, KillByTargetWithCompletionJumpsToTheEnd) {
  GameObject* go = GameObject::Create("Go");
  int completes = 0;
  Tweens::LocalMoveX(go->transform(), 10.0f, 1.0f).OnComplete([&] { ++completes; });
  Play(0.25f);
  // The move jumps from x = 2.5 to its end at once and still counts as one killed tween.
  EXPECT_EQ(Tweens::Kill(go, true), 1);
  EXPECT_EQ(go->transform().localPosition().x, 10.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(Tweening, SharedIdsKillEveryTweenCarryingThem) {
  int calls = 0;
  // Ids set by hand need not be unique, so one id can serve as a group for several tweens.
  for (int i = 0; i < 3; ++i) Tweens::DelayedCall(1.0f, [&] { ++calls; }).SetId(5);
  EXPECT_EQ(Tweens::Kill(5), 3);
  Play(2.0f);
  EXPECT_EQ(calls, 0);
}

TEST_F(Tweening, PlayBackwardsReturnsToTheStartAndCompletesThere) {
  int completes = 0;
  Tween t = Track(0, 8, 1.0f).OnComplete([&] { ++completes; });
  Play(0.75f);
  EXPECT_EQ(value, 6.0f);
  // Turns around from where the tween stands. From 0.75 s it goes back to 0.5 s, so 4, and reaches
  // the start after another 0.5 s.
  t.PlayBackwards();
  Play(0.25f);
  EXPECT_EQ(value, 4.0f);
  Play(0.5f);
  EXPECT_EQ(value, 0.0f);
  // Played backwards, the start is the end of the run, so that is where OnComplete fires.
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, RewindPauseAndCompleteControlPlayback) {
  Tween t = Track(0, 8, 1.0f);
  Play(0.5f);
  // Rewind writes the start value at once and leaves the tween paused, so the next half second
  // changes nothing until Play is called.
  t.Rewind();
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(t.IsPlaying());
  Play(0.5f);
  EXPECT_EQ(value, 0.0f);
  t.Play();
  Play(0.25f);
  EXPECT_EQ(value, 2.0f);
  t.Pause();
  Play(0.5f);
  EXPECT_EQ(value, 2.0f);
  // A paused tween is still alive and keeps its place; only ending it makes the handle inactive.
  EXPECT_TRUE(t.IsActive());
  // Complete works from the paused state too, and writes the end value without a frame.
  t.Complete();
  EXPECT_EQ(value, 8.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, CompleteOnAnEndlessTweenEndsItsCurrentLoop) {
  int completes = 0;
  // Ping-pong without a loop count runs for ever, so there is no last loop whose end Complete
  // could jump to.
  Tween t = Track(0, 8, 1.0f).SetPingPong().OnComplete([&] { ++completes; });
  Play(1.25f);  // on the way back
  t.Complete();
  // The leg under way heads for 0, so Complete lands there and not on 8.
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(Tweening, UpdateInCreationOrderSoTheLaterTweenWins) {
  Tweens::Value(0, 100, 1.0f, [&](float v) {
    value = v;
    events.push_back("first");
  });
  Tweens::Value(0, 10, 1.0f, [&](float v) {
    value = v;
    events.push_back("second");
  });
  // Both tweens write the same variable in each frame. The final 10 instead of 100 shows that the
  // one created later is updated last.
  Play(1.0f);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(events[0], "first");
  EXPECT_EQ(events[1], "second");
  EXPECT_EQ(events.back(), "second");
}

TEST_F(Tweening, TweenCreatedDuringAStepStartsAtTheNextStep) {
  int zeroCalls = 0;
  // A zero delay still waits for the tween step. The inner call is created while that step is
  // running and must wait for the next one; otherwise a call that keeps scheduling itself with no
  // delay would never let the step end.
  Tweens::DelayedCall(0.0f, [&] {
    events.push_back("outer");
    Tweens::DelayedCall(0.0f, [&] {
      events.push_back("inner");
      ++zeroCalls;
    });
  });
  EXPECT_TRUE(events.empty());  // not synchronously
  h.Frame(0.125f);
  EXPECT_EQ(events, (std::vector<std::string>{"outer"}));
  h.Frame(0.125f);
  EXPECT_EQ(events, (std::vector<std::string>{"outer", "inner"}));
  EXPECT_EQ(zeroCalls, 1);
}

TEST_F(Tweening, ZeroDelayedCallFiresEvenAtTimeScaleZero) {
  bool fired = false;
  engine::Time::SetTimeScale(0.0f);
  Tweens::DelayedCall(0.0f, [&] { fired = true; });
  // The scaled time does not advance in this frame, so the call cannot depend on a positive time
  // step to come due.
  h.Frame(0.125f);
  EXPECT_TRUE(fired);
}

TEST_F(Tweening, ScaledTweensFreezeAtTimeScaleZeroUnscaledOnesRun) {
  float scaled = -1, unscaled = -1;
  bool realtimeCall = false;
  Tweens::Value(0, 8, 1.0f, [&](float v) { scaled = v; });
  Tweens::Value(0, 8, 1.0f, [&](float v) { unscaled = v; }).SetUpdate(true);
  Tweens::DelayedCall(0.5f, [&] { realtimeCall = true; }).SetUpdate(true);
  engine::Time::SetTimeScale(0.0f);
  Play(0.5f);
  // The tween has started and written its start value, so this is 0 and no longer -1, but it gets
  // no further.
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(unscaled, 4.0f);
  EXPECT_TRUE(realtimeCall);
  // At double speed 0.25 s of real time counts as 0.5 s for the scaled tween, which moves from 0
  // to 4. The unscaled one ignores the factor and goes from 4 to 6.
  engine::Time::SetTimeScale(2.0f);
  Play(0.25f);
  EXPECT_EQ(scaled, 4.0f);
  EXPECT_EQ(unscaled, 6.0f);
}

TEST_F(Tweening, DelayPostponesTheStartAndGetterIsReadThen) {
  float source = 1.0f;
  Tween t = Tweens::To([&] { return source; }, [&](float v) { source = v; }, 5.0f, 1.0f).SetDelay(0.5f).OnStart([&] {
    events.push_back("start");
  });
  source = 3.0f;  // changed before the delay ends: the tween starts from here
  Play(0.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  // The delay is just over and the tween stands at its start, so OnStart has fired while the value
  // is unchanged.
  EXPECT_EQ(source, 3.0f);
  Play(0.5f);
  // Halfway from 3 to 5. With the getter read at creation the run would go from 1 to 5 and give 3.
  EXPECT_EQ(source, 4.0f);
  // Elapsed time leaves out the delay: 1 s has been played, but only 0.5 s of the tween.
  EXPECT_FLOAT_EQ(t.elapsed(), 0.5f);
}

TEST_F(Tweening, DestroyedTargetEndsTheTweenSilently) {
  GameObject* coin = GameObject::Create("Coin");
  GameObject* owner = GameObject::Create("Owner");
  int completes = 0, updates = 0;
  // Three ways to be tied to an object are covered: the transform that is moved, an explicit
  // SetTarget, and the target argument of a delayed call.
  Tween move = Tweens::Move(coin->transform(), Vector3{8, 0, 0}, 1.0f).OnComplete([&] { ++completes; });
  Tween bound = Track(0, 8, 1.0f).SetTarget(owner).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
  bool called = false;
  Tweens::DelayedCall(
      0.5f, [&] { called = true; }, owner);
  Play(0.25f);
  engine::Destroy(coin);
  engine::Destroy(owner);
  // Taken after Destroy but before the next frame, so the check below can count exactly how many
  // updates still get through.
  const int updatesBefore = updates;
  Play(1.0f);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(bound.IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(called);
  EXPECT_EQ(updates, updatesBefore + 1);  // the destroy runs at the end of that frame
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, TweensKeepRunningOnInactiveObjects) {
  GameObject* go = GameObject::Create("Hidden");
  go->SetActive(false);
  // Being inactive is not treated like being destroyed: the tween goes on and writes to the hidden
  // object.
  Tweens::LocalMove(go->transform(), Vector3{0, 4, 0}, 1.0f);
  Play(1.0f);
  EXPECT_EQ(go->transform().localPosition(), (Vector3{0, 4, 0}));
}

TEST_F(Tweening, KillFromInsideItsOwnUpdateStopsAtOnce) {
  int completes = 0;
  // The handle is declared before the tween so that the callback can capture it by reference. That
  // works because the callback does not run until a later frame, when the handle has been
  // assigned.
  Tween t;
  t = Tweens::Value(0, 8, 1.0f, [&](float v) {
        value = v;
        if (v >= 4.0f) t.Kill();
      }).OnComplete([&] { ++completes; });
  Play(1.0f);
  // The kill takes hold in the frame that reaches 4: no later value is written and OnComplete is
  // not called.
  EXPECT_EQ(value, 4.0f);
  EXPECT_EQ(completes, 0);
}

TEST_F(Tweening, ExceptionInACallbackIsLoggedAndOtherTweensGoOn) {
  // Created first and therefore updated first, so its exception would hit the second tween if the
  // step did not catch it.
  Tweens::Value(0, 1, 0.25f, [](float) { throw std::runtime_error("boom"); });
  Track(0, 8, 1.0f);
  Play(0.25f);
  EXPECT_EQ(value, 2.0f);
  // The log entry names the callback that threw along with the exception's own text.
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "Tween OnUpdate: boom"));
}

TEST_F(Tweening, CustomCurveReplacesTheEase) {
  // The curve is given the fraction of the duration played and its result scales the range: 0.5
  // cubed is 0.125, and 8 * 0.125 = 1.
  Track(0, 8, 1.0f).SetEase([](float t) { return t * t * t; });
  Play(0.5f);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(Tweening, HandlesOfAnEndedTweenDoNothing) {
  Tween t = Track(0, 8, 0.25f);
  Play(0.25f);
  ASSERT_FALSE(t.IsActive());
  Tween next = Track(0, 2, 1.0f);  // may reuse the slot
  // The old handle must not reach the new tween. If it did, Kill would stop it before 2, and
  // SetLoops(0) would make it endless and so still active at the end.
  t.Kill();
  t.SetLoops(0);
  Play(1.0f);
  EXPECT_EQ(value, 2.0f);
  EXPECT_FALSE(next.IsActive());
  // An ended tween reports id 0, and a handle that was never given a tween counts as inactive.
  EXPECT_EQ(t.id(), 0);
  EXPECT_FALSE(Tween().IsActive());
}

}  // namespace
