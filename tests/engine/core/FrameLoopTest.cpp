// The frame loop: phase order, time, pause, exception containment, events, transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/MainThread.h"
#include "engine/core/Script.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

namespace {

using engine::FramePhase;
using engine::GameObject;

// The vector of the running test, or null to record nothing. It points at a local that is
// destroyed before the harness, so a test sets it back to null before it returns.
std::vector<std::string>* g_trace = nullptr;
void Mark(const std::string& s) {
  if (g_trace) g_trace->push_back(s);
}

// Records its hooks and starts two endless routines, so that the places where frame waits resume
// show up in the same trace.
struct PhaseProbe : engine::Script {
  bool routineStarted = false;
  void Start() override {
    Mark("Start");
    StartCoroutine(Loop());
    StartCoroutine(EndOfFrame());
  }
  void FixedUpdate() override { Mark("FixedUpdate"); }
  void Update() override { Mark("Update"); }
  void LateUpdate() override { Mark("LateUpdate"); }
  void OnDestroy() override { Mark("OnDestroy"); }
  // The wait stands before the mark: routines run at once up to their first wait, so a mark placed
  // first would be recorded inside Start.
  static engine::Routine Loop() {
    for (;;) {
      co_await engine::WaitForNextFrame{};
      Mark("Routine");
    }
  }
  static engine::Routine EndOfFrame() {
    for (;;) {
      co_await engine::WaitForEndOfFrame{};
      Mark("EndOfFrame");
    }
  }
};

// The first frame gets Start out of the way. The second is recorded with work at both of its ends:
// a posted action, which runs before Input, and a deferred destroy, which comes after EndOfFrame.
TEST(FrameLoop, PhasesRunInTheDocumentedOrder) {
  engine::testing::Harness h;
  std::vector<std::string> trace;
  g_trace = &trace;
  auto& rt = h.runtime();
  rt.AddSystem(FramePhase::Input, [] { Mark("Input"); });
  rt.AddSystem(FramePhase::Tweens, [] { Mark("Tweens"); });
  rt.AddSystem(FramePhase::Render, [] { Mark("Render"); });
  GameObject* go = GameObject::Create("P");
  go->AddComponent<PhaseProbe>();
  h.Frame(0.02f);  // exactly one fixed step
  trace.clear();
  engine::MainThread::Post([] { Mark("Queue"); });
  // Destroy waits for the end of the frame, so the object still gets all its hooks in the coming
  // one and OnDestroy closes the trace.
  engine::Destroy(go);
  h.Frame(0.02f);
  g_trace = nullptr;
  EXPECT_EQ(trace, (std::vector<std::string>{"Queue", "Input", "FixedUpdate", "Update", "Routine", "Tweens",
                                             "LateUpdate", "Render", "EndOfFrame", "OnDestroy"}));
}

TEST(FrameLoop, TimeScalesCapsAndCounts) {
  engine::testing::Harness h;
  h.Frame(0.5f);  // above the 1/3 s cap: scaled time is capped, real time is not
  EXPECT_NEAR(engine::Time::deltaTime(), 1.0f / 3.0f, 1e-6);
  EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 0.5f, 1e-6);
  engine::Time::SetTimeScale(0.5f);
  // The scaled delta is 0.1 * 0.5 = 0.05. Scaled time adds up the capped and scaled deltas, 1/3 +
  // 0.05, while real time adds the raw ones, 0.5 + 0.1 = 0.6.
  h.Frame(0.1f);
  EXPECT_NEAR(engine::Time::deltaTime(), 0.05f, 1e-6);
  EXPECT_NEAR(engine::Time::time(), 1.0f / 3.0f + 0.05f, 1e-5);
  EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 0.6f, 1e-5);
  EXPECT_EQ(engine::Time::frameCount(), 2);
}

TEST(FrameLoop, FixedStepsFollowScaledTime) {
  engine::testing::Harness h;
  struct Count : engine::Script {
    int n = 0;
    void FixedUpdate() override { ++n; }
  };
  auto* c = GameObject::Create("C")->AddComponent<Count>();
  h.Frame(0.0f);  // Start
  h.Frame(0.1f);
  // With a fixed step of 0.02 s, 0.1 s of scaled time holds five steps. At scale zero no scaled
  // time builds up, so the next frame adds none.
  EXPECT_EQ(c->n, 5);
  engine::Time::SetTimeScale(0.0f);
  h.Frame(0.1f);
  EXPECT_EQ(c->n, 5);
}

// Each hook visits only the components whose type overrides it, in execution order, and a
// component keeps exactly its own hooks across disabling and re-enabling.
TEST(FrameLoop, FrameHooksReachOnlyTheComponentsThatOverrideThem) {
  engine::testing::Harness h;
  std::vector<std::string> trace;
  g_trace = &trace;
  struct Plain : engine::Script {};
  struct OnlyUpdate : engine::Script {
    void Update() override { Mark(name() + ".Update"); }
  };
  struct OnlyLate : engine::Script {
    void LateUpdate() override { Mark(name() + ".Late"); }
  };
  struct FixedAndLate : engine::Script {
    void FixedUpdate() override { Mark(name() + ".Fixed"); }
    void LateUpdate() override { Mark(name() + ".Late"); }
  };
  GameObject::Create("p")->AddComponent<Plain>();
  auto* a = GameObject::Create("a")->AddComponent<OnlyUpdate>();
  GameObject::Create("b")->AddComponent<OnlyLate>();
  GameObject::Create("c")->AddComponent<FixedAndLate>();
  auto* d = GameObject::Create("d")->AddComponent<OnlyUpdate>();
  // The phases come first, then the order of adding within each: a before d for Update, b before c
  // for LateUpdate.
  const std::vector<std::string> frame = {"c.Fixed", "a.Update", "d.Update", "b.Late", "c.Late"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    trace.clear();
    // Slightly more than the 0.02 s step, so rounding cannot leave a frame without its step. The
    // surplus is 0.0001 s a frame, 0.0007 s over the test's seven frames, far from giving an extra
    // step.
    h.Frame(0.0201f);  // one fixed step per frame
    EXPECT_EQ(trace, frame);
  }
  EXPECT_EQ(h.runtime().activeBehaviourCount(), 4u);  // the plain one is no longer visited

  a->SetEnabled(false);
  trace.clear();
  h.Frame(0.0201f);
  EXPECT_EQ(trace, (std::vector<std::string>{"c.Fixed", "d.Update", "b.Late", "c.Late"}));
  a->SetEnabled(true);  // back at the end of its list, with its hook and no other
  trace.clear();
  h.Frame(0.0201f);
  EXPECT_EQ(trace, (std::vector<std::string>{"c.Fixed", "d.Update", "a.Update", "b.Late", "c.Late"}));
  // This destroy is carried out at the end of the next frame, in which d is still updated. That
  // frame's trace is thrown away and the one after it shows the list without d.
  engine::Destroy(&d->gameObject());
  h.Frame(0.0201f);
  trace.clear();
  h.Frame(0.0201f);
  EXPECT_EQ(trace, (std::vector<std::string>{"c.Fixed", "a.Update", "b.Late", "c.Late"}));
  g_trace = nullptr;
}

TEST(FrameLoop, PausedAppAdvancesNothing) {
  engine::testing::Harness h;
  struct Pausy : engine::Script {
    std::vector<bool> pauses;
    int updates = 0;
    void Update() override { ++updates; }
    void OnApplicationPause(bool p) override { pauses.push_back(p); }
  };
  auto* p = GameObject::Create("P")->AddComponent<Pausy>();
  h.Frames(2);
  // Compared for exact equality below, so the engine clock has to stand still during the paused
  // frames, whatever wall time they take.
  auto clockBefore = engine::Clock::UtcNow();
  h.runtime().Pause();
  h.Frames(10);
  EXPECT_EQ(engine::Time::frameCount(), 2);
  EXPECT_EQ(p->updates, 2);
  EXPECT_EQ(engine::Clock::UtcNow(), clockBefore);
  h.runtime().Resume();
  h.Frame();
  EXPECT_EQ(engine::Time::frameCount(), 3);
  EXPECT_EQ(p->pauses, (std::vector<bool>{true, false}));
}

TEST(FrameLoop, RealtimeTickExcludesPausedWallTime) {
  engine::testing::Harness h;
  h.runtime().TickRealtime();
  h.runtime().Pause();
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  h.runtime().Resume();
  h.runtime().TickRealtime();  // first frame after resuming
  // Counting the pause would give at least 0.06 s. Half of that leaves room for the time the calls
  // themselves take.
  EXPECT_LT(engine::Time::unscaledDeltaTime(), 0.03f);
}

TEST(FrameLoop, ExceptionsAreContainedAndLogged) {
  engine::testing::Harness h;
  struct Bad : engine::Script {
    int updates = 0;
    void Awake() override { throw std::runtime_error("awake failed"); }
    void Start() override { throw std::runtime_error("start failed"); }
    void Update() override {
      ++updates;
      throw std::logic_error("update failed");
    }
  };
  struct Good : engine::Script {
    int updates = 0;
    void Update() override { ++updates; }
  };
  GameObject* root = GameObject::Create("Root");
  GameObject* go = GameObject::Create("Obj", root);
  auto* bad = go->AddComponent<Bad>();
  auto* good = go->AddComponent<Good>();
  engine::MainThread::Post([] { throw std::runtime_error("queued failed"); });
  h.Frames(2);
  EXPECT_EQ(bad->updates, 2);  // lives on after Awake threw; Start counted as done
  EXPECT_EQ(good->updates, 2);
  using engine::LogLevel;
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Awake of Bad on 'Root/Obj': awake failed"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Start of Bad on 'Root/Obj': start failed"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Update of Bad on 'Root/Obj': update failed"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Main-thread action: queued failed"));
  // Awake, Start and the queued action fail once each and Update twice: 1 + 1 + 1 + 2 = 5.
  EXPECT_EQ(h.log().Texts(LogLevel::Error).size(), 5u);  // one Start, two Updates
}

TEST(FrameLoop, RunLocalStateEndsWithTheRun) {
  struct Counter {
    int value = 0;
  };
  engine::testing::Harness h;
  // RunLocal gives a reference to the one instance of the type in this run, so the next call sees
  // the value written here. After Restart it gives a newly made Counter.
  engine::RunLocal<Counter>().value = 5;
  EXPECT_EQ(engine::RunLocal<Counter>().value, 5);
  h.Restart();
  EXPECT_EQ(engine::RunLocal<Counter>().value, 0);
}

TEST(FrameLoop, RefsNeverReviveAcrossRuns) {
  engine::Ref<GameObject> stale;
  {
    engine::testing::Harness h;
    stale = GameObject::Create("Old");
    EXPECT_TRUE(stale);
  }
  // A second run with an object of its own: the old reference must stay empty even if the new
  // object took the old one's place.
  engine::testing::Harness h2;
  GameObject::Create("New");
  EXPECT_FALSE(stale);
}

TEST(Event, SnapshotDeliveryRemovalAndOwners) {
  engine::testing::Harness h;
  engine::Event<int> ev;
  std::vector<std::string> calls;
  // Declared ahead of the first handler, which captures it by reference; the real token is filled
  // in below, before the first Invoke.
  engine::Event<int>::Token second = 0;
  ev.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    ev.Remove(second);                                                     // skipped in this invoke
    ev.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });  // waits for the next
  });
  second = ev.Add([&](int v) { calls.push_back("second"); });
  GameObject* owner = GameObject::Create("Owner");
  ev.Add(owner, [&](int) { calls.push_back("owned"); });
  // Throws in both Invokes. In the second one the late handler stands behind it in the list and
  // still runs, so one failure does not end the delivery.
  ev.Add([](int) { throw std::runtime_error("handler failed"); });
  ev.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "owned"}));
  engine::DestroyImmediate(owner);
  calls.clear();
  ev.Invoke(2);
  EXPECT_EQ(calls[0], "first 2");
  EXPECT_EQ(calls[1], "late 2");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "owned"), 0);
  EXPECT_TRUE(h.log().Contains(engine::LogLevel::Error, "Event handler: handler failed"));
}

TEST(Transform, WorldValuesAndReparenting) {
  engine::testing::Harness h;
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent);
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 2, 2});
  child->transform().SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), turned by 90 degrees about z
  // (0, 2, 0), and moved by the parent (10, 2, 0).
  engine::Vector3 p = child->transform().position();
  EXPECT_NEAR(p.x, 10.0f, 1e-4);
  EXPECT_NEAR(p.y, 2.0f, 1e-4);
  EXPECT_NEAR(child->transform().eulerAngles().z, 90.0f, 1e-3);

  GameObject* other = GameObject::Create("Other");
  child->transform().SetParent(&other->transform(), true);  // world values kept
  EXPECT_NEAR(child->transform().position().y, 2.0f, 1e-4);
  // Other sits at the origin, unturned and unscaled, so under it the local position became the
  // world one, (10, 2, 0). That value now stays, though the world position changes.
  child->transform().SetParent(&parent->transform(), false);  // local values kept
  EXPECT_NEAR(child->transform().localPosition().x, 10.0f, 1e-4);
  EXPECT_EQ(parent->childCount(), 1);
  EXPECT_EQ(other->childCount(), 0);

  child->transform().SetLocalEulerAngles({0, 0, -30});
  EXPECT_NEAR(child->transform().localEulerAngles().z, 330.0f, 1e-3);  // read back in [0, 360)

  GameObject* second = GameObject::Create("Second", parent);
  second->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->GetChild(0), second);
  EXPECT_EQ(child->transform().GetSiblingIndex(), 1);
}

TEST(Random, RangesAndSeeding) {
  engine::Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(engine::Random::Range(0, 3));
  engine::Random::InitState(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Range(0, 3), first[i]);
  // The upper bound of an integer range is left out, so 7 is the largest value of Range(5, 8) and
  // has to turn up in 1000 draws.
  bool sawMax = false;
  for (int i = 0; i < 1000; ++i) {
    int v = engine::Random::Range(5, 8);
    EXPECT_GE(v, 5);
    EXPECT_LT(v, 8);
    sawMax |= v == 7;
    float f = engine::Random::HalfOpen(2.0f);
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 2.0f);
  }
  EXPECT_TRUE(sawMax);
  EXPECT_EQ(engine::Random::Range(3, 3), 3);
  EXPECT_EQ(engine::Random::Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
