// Animator: states from JSON, normalised time and looping, transitions at clip end, events
// calling registered methods, curves driving properties.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using namespace engine;

// Runs an Animator on a controller parsed from JSON and checks what it plays, when it moves on and
// what it calls. The fixture registers the receiver's methods by name, fills the controller, then
// puts receiver and animator on one object so that clip events can reach the receiver. Tests ask
// for a state with Play, let the harness pass time, then read the state info, the recorded calls
// or the log. The curve test builds its own controller and steps the animator directly.
struct EventReceiver : Script {
  std::vector<std::string> calls;
  void OnTriggerEvent(const std::string& arg) { calls.push_back("trigger:" + arg); }
  void OnShown() { calls.push_back("shown"); }
  void OnCount(int n) { calls.push_back("count:" + std::to_string(n)); }
};

// Tests below depend on three details: the events of "thought-show" are listed out of time order,
// "receive" has a clip name unlike its state name, and "broken" names a method that is never
// registered.
const char* kBubble = R"({
  "defaultState": "thought-wait",
  "states": [
    {"name": "thought-wait", "length": 1, "loop": true,
     "events": [{"time": 0.5, "function": "OnTriggerEvent", "string": "half"}]},
    {"name": "thought-show", "length": 0.5, "next": "thought-idle",
     "events": [{"time": 0.5, "function": "OnShown"}, {"time": 0.1, "function": "OnCount", "int": 7}]},
    {"name": "thought-idle", "length": 2, "loop": true},
    {"name": "receive", "clip": "receive-clip", "length": 1},
    {"name": "broken", "length": 1, "events": [{"time": 0.2, "function": "Missing"}]}
  ]})";

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The JSON events name their method by string, so these names must match the "function" values
    // in kBubble.
    AnimationEventMethods::Register<EventReceiver>("OnTriggerEvent", &EventReceiver::OnTriggerEvent);
    AnimationEventMethods::Register<EventReceiver>("OnShown", &EventReceiver::OnShown);
    AnimationEventMethods::Register<EventReceiver>("OnCount", &EventReceiver::OnCount);
    nlohmann::json::parse(kBubble).get_to(controller);
    GameObject* go = GameObject::Create("Bubble");
    receiver = go->AddComponent<EventReceiver>();
    animator = go->AddComponent<Animator>();
    // The animator is given the address of the fixture's controller, so that object must stay in
    // place while the animator runs.
    animator->runtimeAnimatorController = &controller;
  }
  engine::testing::Harness harness;
  AnimatorController controller;
  Animator* animator = nullptr;
  EventReceiver* receiver = nullptr;
};

TEST(AnimatorHash, IsTheCrc32OfTheName) {
  EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
  EXPECT_EQ(Animator::StringToHash(""), 0);
}

TEST_F(AnimatorTest, ControllerListsClipsAndPlayTakesEffectAtTheNextUpdate) {
  std::vector<std::string> clips;
  for (const auto* c : controller.animationClips()) clips.push_back(c->name);
  // Clips come in state order under their own names: "receive" gives "receive-clip", and a state
  // without "clip" gives its state name.
  EXPECT_EQ(clips,
            (std::vector<std::string>{"thought-wait", "thought-show", "thought-idle", "receive-clip", "broken"}));

  harness.Frame();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("thought-wait"));  // the default state
  animator->Play("receive");
  // Play only records the request, so the old state is still reported until a frame has run.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("thought-wait"));
  harness.Frame();
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("receive"));
  EXPECT_TRUE(info.IsName("Base Layer.receive"));
  EXPECT_FALSE(info.IsName("receive-clip"));
  EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.receive"));
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("receive"));
  EXPECT_TRUE(animator->HasState(0, info.shortNameHash));

  // Emptied first, so that the count of one below is the warning for "nope" alone.
  harness.log().Clear();
  animator->Play("nope");
  harness.Frame();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("receive"));
  EXPECT_EQ(harness.log().Count(LogLevel::Warning), 1u);
}

TEST_F(AnimatorTest, NormalisedTimeGrowsPastOneUnlessTheStateLoops) {
  struct Case {
    const char* state;
    float seconds;
    float normalized;
    bool loop;
  };
  // Normalised time is seconds over length and keeps its whole loops: 2.25 s of "thought-wait"
  // (length 1) reads 2.25, and 1 s of "thought-idle" (length 2) reads 0.5.
  for (Case c : {Case{"receive", 0.5f, 0.5f, false}, Case{"receive", 1.5f, 1.5f, false},
                 Case{"thought-wait", 2.25f, 2.25f, true}, Case{"thought-idle", 1.0f, 0.5f, true}}) {
    // The explicit time 0 restarts a state that is already playing: the second "receive" case
    // still expects 1.5, not 2.
    animator->Play(c.state, 0, 0);
    harness.Frame();
    harness.Seconds(c.seconds);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName(c.state)) << c.state;
    EXPECT_NEAR(info.normalizedTime, c.normalized, 0.02f) << c.state;
    EXPECT_EQ(info.loop, c.loop) << c.state;
  }
  animator->speed = 0;
  float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  harness.Seconds(1);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

TEST_F(AnimatorTest, EventsCallTheNamedMethodsAndAClipEndLeadsToItsNextState) {
  harness.Seconds(2.6f);  // thought-wait: half-way events at 0.5, 1.5 and 2.5
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"trigger:half", "trigger:half", "trigger:half"}));

  receiver->calls.clear();
  animator->Play("thought-show");
  // 0.7 s passes the 0.5 s length, so the state ends and its "next" is entered within this call.
  harness.Seconds(0.7f);
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"count:7", "shown"}));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("thought-idle"));

  animator->Play("broken");
  harness.Seconds(0.5f);
  EXPECT_TRUE(harness.log().Contains(
      LogLevel::Error,
      "'Bubble' AnimationEvent 'Missing' on animation 'broken' has no receiver! Are you missing a component?"));
}

TEST(AnimatorWithoutController, PlayWarnsAndThereIsNoState) {
  engine::testing::Harness harness;
  auto* animator = GameObject::Create("Empty")->AddComponent<Animator>();
  animator->Play("idle");
  harness.Frame();
  EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_TRUE(harness.log().Contains(LogLevel::Warning, "Animator on 'Empty' has no controller: cannot play 'idle'"));
}

}  // namespace

// Curves drive the scale of the animator's object and the alpha of a descendant's canvas group
// over the clip's time: held on entry, sampled as time passes, across a transition and a loop.
TEST(AnimatorCurves, DriveScaleAndAlphaOverTheClipTime) {
  engine::testing::Harness harness;
  AnimatorController controller;
  // A key is time, value, tangent in, tangent out. The tangents equal the slope between keys, 1 /
  // 0.4 = 2.5 in "pop" and 1 / 0.5 = 2 in "shown", so values run in straight lines.
  nlohmann::json::parse(R"({
    "defaultState": "hidden",
    "states": [
      {"name": "hidden", "length": 1, "loop": true, "curves": [{"property": "scale", "keys": [[0, 0, 0, 0]]}]},
      {"name": "pop", "length": 0.4, "next": "shown",
       "curves": [{"property": "scale", "keys": [[0, 0, 2.5, 2.5], [0.4, 1, 2.5, 2.5]]},
                  {"path": "Icon", "property": "alpha", "keys": [[0, 0, 2.5, 2.5], [0.4, 1, 2.5, 2.5]]},
                  {"property": "colour", "keys": [[0, 5, 0, 0]]}]},
      {"name": "shown", "length": 1, "loop": true,
       "curves": [{"property": "scale", "keys": [[0, 1, 2, 2], [0.5, 2, 2, -2], [1, 1, -2, -2]]}]}
    ]})")
      .get_to(controller);
  EXPECT_TRUE(harness.log().Contains(
      LogLevel::Error,
      "Animator state 'pop': unknown curve property 'colour' (scale or alpha); the curve is left out"));
  GameObject* bubble = GameObject::Create("Bubble");
  auto* group = GameObject::Create("Icon", bubble)->AddComponent<CanvasGroup>();
  auto* animator = bubble->AddComponent<Animator>();
  animator->runtimeAnimatorController = &controller;

  struct Step {
    const char* play;  // a state to play before the step, or null
    float dt;
    float scale, alpha;
  };
  // After 0.2 s "pop" reads 0.2 x 2.5 = 0.5. The next 0.3 s leave 0.1 s for "shown", where scale
  // is 1 + 0.1 x 2 = 1.2; alpha keeps the 1 that "pop" ended on, as "shown" has no alpha curve.
  const Step steps[] = {
      {nullptr, 0.0f, 0.0f, 1.0f},                               // the default state is entered: hidden
      {"pop", 0.0f, 0.0f, 0.0f},                                 // entered at its start
      {nullptr, 0.2f, 0.5f, 0.5f}, {nullptr, 0.3f, 1.2f, 1.0f},  // 0.1 s into "shown"; "pop" ended at its last values
      {nullptr, 1.0f, 1.2f, 1.0f},                               // one loop later
      {nullptr, 0.4f, 2.0f, 1.0f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << (s.play ? s.play : "-") << " +" << s.dt);
    if (s.play) animator->Play(s.play);
    // A step of 0 still enters the pending state and samples its curves at their start, which the
    // first two rows rely on.
    animator->StepBy(s.dt);
    EXPECT_NEAR(bubble->transform().localScale().x, s.scale, 1e-3f);
    EXPECT_NEAR(bubble->transform().localScale().y, s.scale, 1e-3f);
    EXPECT_NEAR(group->alpha(), s.alpha, 1e-3f);
  }
}
