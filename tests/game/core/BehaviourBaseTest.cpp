// The behaviour base's tweens, value bars, the helper service, animator playback and particles.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "game/GameLibrary.h"
#include "game/core/AnimatorExtension.h"
#include "game/core/BaseProcess.h"
#include "game/core/ComponentExtension.h"
#include "game/core/ObjectHelper.h"

namespace {

using engine::GameObject;

// Steps a harness clock through timed behaviour and checks what has happened after a given stretch
// of frames or seconds. Bar replaces the display hook with a list, which lets the value-bar test
// tell the stored value from the values shown on the way to it. The other tests count callbacks in
// captured variables, read transforms back or watch a reference go empty. Delays are chosen to
// fall clearly before or after the moment under test, so changing a duration means changing the
// waits around it.
struct Bar : Qo::BaseProcess {
  std::vector<float> shown;
  void OnChangeValue(float v) override { shown.push_back(v); }
};

class Behaviours : public ::testing::Test {
 protected:
  void SetUp() override { game::RegisterGameTypes(); }
  engine::testing::Harness h;
};

TEST_F(Behaviours, ValueBarClampsAndAnimatesOnlyTheDisplay) {
  auto* bar = GameObject::Create("Bar")->AddComponent<Bar>();
  bar->_maxValue = 10;
  bar->SetCurrentValue(15);
  EXPECT_EQ(bar->CurrentValue(), 10);
  bar->SetCurrentValue(-3);
  EXPECT_EQ(bar->CurrentValue(), 0);
  bar->SetCurrentValue(10);
  // Lowering the maximum pulls the current value down with it, from 10 to 4.
  bar->SetMaxValue(4);
  EXPECT_EQ(bar->CurrentValue(), 4);
  // Raised again so that the 8 set below is not cut to 4.
  bar->SetMaxValue(10);
  bar->SetCurrentValue(2);
  bar->_time = 0.5f;
  bar->LinearlyValue(8);
  EXPECT_EQ(bar->CurrentValue(), 8);  // stored at once
  h.Seconds(0.6f);
  ASSERT_FALSE(bar->shown.empty());
  // The first value shown may already be one frame along: at 60 frames a second, going from 2 to 8
  // in 0.5 s moves about 0.2 a frame.
  EXPECT_NEAR(bar->shown.front(), 2.0f, 0.5f);
  EXPECT_FLOAT_EQ(bar->shown.back(), 8.0f);
  EXPECT_TRUE(std::is_sorted(bar->shown.begin(), bar->shown.end()));
  // The bar's width is value over maximum: 8 / 10 gives an x scale of 0.8.
  bar->Display();
  EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0.8f);
}

TEST_F(Behaviours, CancellingMovesReplaceAndPlainMovesRunTogether) {
  auto* q = GameObject::Create("Q")->AddComponent<Qo::QoBehaviour>();
  q->_time = 1.0f;
  int done = 0;
  q->MoveToPositionUpdate({100, 0, 0}, [&] { ++done; });
  h.Seconds(0.5f);
  float halfway = q->transform().position().x;
  // The new target keeps the x reached so far, so any remainder of the first move would show up as
  // x drifting on towards 100.
  q->MoveToPositionUpdate({halfway, 50, 0}, [&] { done += 10; });
  // Long enough for the second move and also for what was left of the first, so a surviving first
  // callback would have made done 11.
  h.Seconds(1.1f);
  EXPECT_EQ(done, 10);  // the first was killed without completing
  EXPECT_NEAR(q->transform().position().x, halfway, 1e-3);
  EXPECT_NEAR(q->transform().position().y, 50, 1e-3);

  q->ScalceTo({2, 2, 2}, [&] { ++done; });
  q->ScalceTo({2, 2, 2}, [&] { ++done; });
  h.Seconds(1.1f);
  EXPECT_EQ(done, 12);  // side by side, both complete
}

TEST_F(Behaviours, HelperServiceCallsEveryFrameAndLater) {
  ObjectHelper* helper = ObjectHelper::Instance();
  EXPECT_TRUE(helper->gameObject().dontDestroyOnLoad());
  int frames = 0;
  helper->onUpdate.Add([&](float dt) {
    ++frames;
    EXPECT_GT(dt, 0.0f);
  });
  bool late = false, endOfFrame = false;
  helper->DelayCallback(0.5f, [&] { late = true; });
  helper->WaitForEndFrame([&] { endOfFrame = true; });
  // A single frame is enough for the end-of-frame callback but far short of the 0.5 s delay.
  h.Frame();
  EXPECT_TRUE(endOfFrame);
  EXPECT_FALSE(late);
  h.Seconds(0.5f);
  EXPECT_TRUE(late);
  EXPECT_GE(frames, 30);
}

TEST_F(Behaviours, AnimatorPlaybackCompletesOnceInEveryBranch) {
  // Only "idle" loops. "open" lasts 0.5 s, so the checks after 0.3 s and 0.7 s fall on either side
  // of its end.
  engine::AnimatorController controller;
  from_json(nlohmann::json::parse(R"({"defaultState": "idle", "states": [
      {"name": "idle", "clip": "idle", "length": 1, "loop": true},
      {"name": "open", "clip": "open", "length": 0.5}]})"),
            controller);
  auto* go = GameObject::Create("Box");
  auto* animator = go->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = &controller;
  h.Frame();

  int completed = 0;
  auto task = AnimatorExtension::Play(animator, "open", [&] { ++completed; });
  EXPECT_FALSE(task.IsCompleted());
  h.Seconds(0.3f);
  EXPECT_EQ(completed, 0);
  h.Seconds(0.4f);
  EXPECT_EQ(completed, 1);
  // The task may report completion slightly later than the callback, so it gets two more frames.
  h.Frames(2);
  EXPECT_TRUE(task.IsCompleted());

  // Despite the warning text, the callback for a looping clip arrives within three frames, well
  // before the 1 s clip has run through.
  AnimatorExtension::Play(animator, "idle", [&] { ++completed; });
  h.Frames(3);
  EXPECT_EQ(completed, 2);
  EXPECT_TRUE(
      h.log().Contains(engine::LogLevel::Warning, "Animation idle is looping. onComplete may never be called."));

  // An unknown state completes at once, so code waiting for the callback is not left hanging.
  AnimatorExtension::Play(animator, "fly", [&] { ++completed; });
  EXPECT_EQ(completed, 3);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "Animator does not contain the specified animation: fly."));
  go->SetActive(false);
  AnimatorExtension::Play(animator, "open", [&] { ++completed; });
  EXPECT_EQ(completed, 4);  // in the same call
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Warning, "Animator is not active, skipping animation: open"));
  EXPECT_FALSE(AnimatorExtension::HasAnimation(nullptr, "open"));
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "Animator is null."));
}

TEST_F(Behaviours, FinishedParticlesRemoveTheirObject) {
  auto* go = GameObject::Create("Spark");
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  // Emission and the last particle's life add up to about 0.4 s: the object must still exist at
  // 0.2 s and be gone by 1.2 s.
  ps->duration = 0.2f;
  ps->startLifetime = 0.2f;
  ps->looping = false;
  go->AddComponent<AutoDestroyParticleSystem>();
  // A tracking reference, which turns false once the object is destroyed; the raw pointer could
  // not show that.
  engine::Ref<GameObject> ref(go);
  ps->Play();
  h.Seconds(0.2f);
  EXPECT_TRUE(ref);
  h.Seconds(1.0f);
  EXPECT_FALSE(ref);

  auto* parent = GameObject::Create("P");
  for (int i = 0; i < 3; ++i) GameObject::Create("C", parent);
  EXPECT_EQ(ComponentExtension::GetChildren(parent->transform()).size(), 3u);
  // The children are gone when the call returns; no frame is run before the count is read.
  TransformExtension::RemoveChildren(parent->transform());
  EXPECT_EQ(parent->childCount(), 0);
}

}  // namespace
