// Load-time hooks: phase order, the after-load phase between Awake and Start, objects and
// routines made before the first scene exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Script.h"
#include "engine/core/Runtime.h"
#include "engine/device/LoadHooks.h"
#include "engine/testing/Harness.h"

namespace {

// The hooks, both probes and the routine write into this one list, so the order of its entries is
// the result under test. Nothing clears it.
std::vector<std::string> g_trace;

class Probe : public engine::Script {
 public:
  void Awake() override { g_trace.push_back("Awake"); }
  void Start() override { g_trace.push_back("Start"); }
};

// The tick is noted before the wait, so the first one comes as soon as the routine is started and
// the second one a frame later.
engine::Routine Ticker(int frames) {
  for (int i = 0; i < frames; ++i) {
    g_trace.push_back("tick");
    co_await engine::WaitForNextFrame{};
  }
}

TEST(LoadHooks, PhasesRunInOrderAroundTheFirstScene) {
  using engine::LoadPhase;
  // Registered against the order of the phases, so that the phase and not the order of
  // registration must decide.
  engine::LoadHooks::Register(LoadPhase::AfterFirstScene, "after", [] { g_trace.push_back("after"); });
  engine::LoadHooks::Register(LoadPhase::BeforeFirstScene, "before-scene", [] {
    g_trace.push_back("before-scene");
    auto* go = engine::GameObject::Create("Sdk");  // made before any scene object exists
    go->AddComponent<Probe>()->StartCoroutine(Ticker(2));
  });
  engine::LoadHooks::Register(LoadPhase::BeforeSplash, "splash", [] { g_trace.push_back("splash"); });
  // A hook that throws is logged under its name, and the later phases still run.
  engine::LoadHooks::Register(LoadPhase::BeforeSplash, "throws", [] { throw std::runtime_error("no disk"); });

  engine::testing::Harness h;
  engine::LoadHooks::Begin(h.runtime());
  h.runtime().BeginLoadBatch();  // the first scene
  engine::GameObject::Create("Scene");
  auto* sceneObject = engine::GameObject::Create("SceneProbe");
  sceneObject->AddComponent<Probe>();
  h.runtime().EndLoadBatch();
  h.runtime().BeginLoadBatch();  // a later load runs no hook again
  h.runtime().EndLoadBatch();
  h.Frames(2);

  // The first "Awake" and "tick" come from inside the before-scene hook. The second "Awake" is the
  // scene's probe, then "after" runs, and the frames bring both "Start" entries before the
  // routine's second tick.
  std::vector<std::string> expected{"splash", "before-scene", "Awake", "tick", "Awake",
                                    "after",  "Start",        "Start", "tick"};
  EXPECT_EQ(g_trace, expected);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "Load hook throws: no disk"));
}

}  // namespace
