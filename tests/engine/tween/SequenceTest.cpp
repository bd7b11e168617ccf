// Sequences: timeline layout, callbacks, loops, targets and time settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Tweens;

// gtest builds a new fixture for each test, so the harness and the event list start afresh every
// time. Time moves only when a test calls Play.
class Sequences : public ::testing::Test {
 protected:
  void Play(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest number of frames, so 0.625 s gives 5 frames
    // even if the division lands slightly low. Durations should be multiples of 0.125 s, or the
    // time played differs from the time asked for.
    for (int i = 0; i < static_cast<int>(seconds / 0.125f + 0.5f); ++i) h.Frame(0.125f);
  }
  engine::testing::Harness h;
  std::vector<std::string> events;
};

TEST_F(Sequences, AppendJoinInsertCallbacksAndIntervalsLayOutOneTimeline) {
  float a = -1, b = -1, c = -1;
  Sequence s = Tweens::NewSequence();
  // Append places a child at the current end and Join at the start of the last appended one. The
  // timeline becomes a at 0 to 0.5, b at 0 to 0.25, "after a" at 0.5, a gap to 0.75, then c to
  // 1.25. InsertCallback takes an absolute time, so it can come last in the chain and still fire
  // first.
  s.Append(Tweens::Value(0, 1, 0.5f, [&](float v) { a = v; }))
      .Join(Tweens::Value(0, 1, 0.25f, [&](float v) { b = v; }))
      .AppendCallback([&] { events.push_back("after a"); })
      .AppendInterval(0.25f)
      .Append(Tweens::Value(0, 1, 0.5f, [&](float v) { c = v; }))
      .InsertCallback(0.25f, [&] { events.push_back("at 0.25"); });
  s.OnComplete([&] { events.push_back("done"); });
  // 0.5 + 0.25 + 0.5: the joined tween and the callbacks add no length.
  EXPECT_FLOAT_EQ(s.duration(), 1.25f);
  Play(0.25f);
  EXPECT_EQ(a, 0.5f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(c, -1.0f);  // not reached yet
  EXPECT_EQ(events, (std::vector<std::string>{"at 0.25"}));
  // The clock reaches 0.5, where a ends and the callback placed right behind it fires in the same
  // frame.
  Play(0.25f);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"at 0.25", "after a"}));
  // At 1.0 s the third tween, which began at 0.75, is halfway.
  Play(0.5f);
  EXPECT_EQ(c, 0.5f);
  Play(0.25f);
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"at 0.25", "after a", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, ChildrenStartFromTheValueTheirPredecessorLeft) {
  GameObject* go = GameObject::Create("Pulse");
  Sequence s = Tweens::NewSequence();
  // Both children are created while the scale is still 1, but the second must read its start only
  // when its turn comes.
  s.Append(Tweens::Scale(go->transform(), 2.0f, 0.5f)).Append(Tweens::Scale(go->transform(), 1.5f, 0.5f));
  // 0.25 s into the second child. Had it kept the scale from its creation, the result would be
  // 1.25, halfway from 1 to 1.5.
  Play(0.75f);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.75f);  // halfway from 2 to 1.5
}

TEST_F(Sequences, RestartLoopsRewindEveryChildToItsStart) {
  GameObject* go = GameObject::Create("Shine");
  int callbacks = 0;
  Sequence s = Tweens::NewSequence();
  s.AppendInterval(0.25f)
      .AppendCallback([&] { ++callbacks; })
      .Append(Tweens::LocalMoveX(go->transform(), 10.0f, 0.5f))
      .SetLoops(2);
  // One loop lasts 0.25 + 0.5 = 0.75 s, so at 0.625 s the move has run 0.375 of its 0.5 s, which
  // gives 7.5.
  Play(0.625f);
  EXPECT_EQ(go->transform().localPosition().x, 7.5f);
  Play(0.25f);  // 0.125 into the second loop: back at the start, before the move begins
  EXPECT_EQ(go->transform().localPosition().x, 0.0f);
  // Now 0.5 s into the second loop, so 0.25 s into the move. It covers 0 to 10 again, which shows
  // that the rewind restored the start instead of going on from 10.
  Play(0.375f);
  EXPECT_EQ(go->transform().localPosition().x, 5.0f);
  Play(0.25f);
  // The callback fires once in each loop, so the rewind between loops must neither skip nor repeat
  // it.
  EXPECT_EQ(callbacks, 2);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, YoyoLoopsPlayTheTimelineBack) {
  float v = -1;
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Value(0, 8, 1.0f, [&](float x) { v = x; })).SetLoops(2, LoopType::Yoyo);
  // The second leg has run for 0.25 s, so the value is back from 8 to 6. After two legs the
  // sequence completes at its start value, 0.
  Play(1.25f);
  EXPECT_EQ(v, 6.0f);
  Play(0.75f);
  EXPECT_EQ(v, 0.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, TakeTheirFirstChildsTargetForKillsAndDestruction) {
  GameObject* button = GameObject::Create("Button");
  GameObject* other = GameObject::Create("Other");
  int completes = 0;
  Sequence a = Tweens::NewSequence();
  // No target is set on the sequence itself; the appended scale tween supplies the button.
  a.Append(Tweens::Scale(button->transform(), 2.0f, 1.0f)).OnComplete([&] { ++completes; });
  Sequence b = Tweens::NewSequence();
  b.Append(Tweens::Scale(other->transform(), 2.0f, 1.0f)).OnComplete([&] { ++completes; });
  Play(0.25f);
  // The count is 1 because the sequence is what gets killed; its child is not counted beside it.
  EXPECT_EQ(Tweens::Kill(button), 1);
  // Destroying the target has to end the sequence like a kill, without calling OnComplete.
  engine::Destroy(other);
  Play(1.0f);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Sequences, UnscaledSequenceDrivesItsChildrenAtTimeScaleZero) {
  float v = -1;
  Sequence s = Tweens::NewSequence();
  // The setting is made on the sequence alone. The child must follow its parent's clock, or it
  // would stand still at time scale 0.
  s.Append(Tweens::Value(0, 8, 1.0f, [&](float x) { v = x; })).SetUpdate(true);
  engine::Time::SetTimeScale(0.0f);
  Play(0.5f);
  EXPECT_EQ(v, 4.0f);
}

TEST_F(Sequences, RefuseTweensThatStartedOrAlreadyBelongToOne) {
  float v = -1;
  engine::Tween running = Tweens::Value(0, 8, 1.0f, [&](float x) { v = x; });
  Play(0.25f);
  Sequence s = Tweens::NewSequence();
  // This tween has already run for 0.25 s, so its start is fixed and it cannot be placed on
  // another timeline. The sequence warns, stays empty and leaves the tween alone.
  s.Append(running);
  EXPECT_TRUE(h.log().ContainsSubstring(engine::LogLevel::Warning, "cannot join another sequence"));
  EXPECT_EQ(s.duration(), 0.0f);
  Play(0.25f);
  EXPECT_EQ(v, 4.0f);  // still runs on its own
}

TEST_F(Sequences, KillingASequenceStopsItsChildren) {
  float v = -1;
  int completes = 0;
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Value(0, 8, 1.0f, [&](float x) { v = x; }).OnComplete([&] { ++completes; }));
  Play(0.25f);
  s.Kill();
  Play(1.0f);
  // The value stays at 8 * 0.25 = 2, and the child's own OnComplete stays silent too.
  EXPECT_EQ(v, 2.0f);
  EXPECT_EQ(completes, 0);
}

}  // namespace
