// Lifecycle order of components: wake, enable, start, update, disable, destroy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Script.h"
#include "engine/core/TypeName.h"
#include "engine/testing/Harness.h"

namespace {

using engine::GameObject;

// One trace for all probes, kept in a static because the probes write to it without being told
// where. It outlives each test, so the fixture empties it first.
std::vector<std::string>& Trace() {
  static std::vector<std::string> t;
  return t;
}

class Probe : public engine::Script {
 public:
  std::string id = "?";
  // Runs inside Update, after the mark, so that a test can change the scene in the middle of a
  // frame.
  std::function<void(Probe&)> onUpdate;
  void Awake() override { Trace().push_back(id + ".Awake"); }
  void OnEnable() override { Trace().push_back(id + ".OnEnable"); }
  void Start() override { Trace().push_back(id + ".Start"); }
  void Update() override {
    Trace().push_back(id + ".Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Trace().push_back(id + ".LateUpdate"); }
  void OnDisable() override { Trace().push_back(id + ".OnDisable"); }
  void OnDestroy() override { Trace().push_back(id + ".OnDestroy"); }
};

// On an active object Awake and OnEnable have run before the id is set and are recorded under "?".
// A test that wants them under the id deactivates the object first or opens a load batch.
Probe* AddProbe(GameObject* go, const std::string& id) {
  // The id must be set before Awake, so build it inactive when needed by the caller.
  auto* p = go->AddComponent<Probe>();
  p->id = id;
  return p;
}

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { Trace().clear(); }
  engine::testing::Harness h;
};

TEST_F(Lifecycle, AwakeAndOnEnableRunInsideAddComponentOnActiveObject) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<Probe>();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"?.Awake", "?.OnEnable"}));
  // Start waits for the first frame, where it comes just ahead of the Update of the same probe.
  h.Frame();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"?.Awake", "?.OnEnable", "?.Start", "?.Update", "?.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesAtFirstActivationOnly) {
  GameObject* go = GameObject::Create("A");
  go->SetActive(false);
  AddProbe(go, "a");
  h.Frame();
  EXPECT_TRUE(Trace().empty());
  go->SetActive(true);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  // A second round of switching gives only the disable and enable pair; Awake is not repeated.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(Lifecycle, NestedActivationCascadesInPreOrderAndHonoursActiveSelf) {
  GameObject* root = GameObject::Create("Root");
  // Built under an inactive root so that no probe wakes before the whole tree stands.
  root->SetActive(false);
  GameObject* child = GameObject::Create("Child", root);
  GameObject* off = GameObject::Create("Off", root);
  off->SetActive(false);
  GameObject* grand = GameObject::Create("Grand", child);
  AddProbe(root, "root");
  AddProbe(child, "child");
  AddProbe(off, "off");
  AddProbe(grand, "grand");
  EXPECT_FALSE(grand->activeInHierarchy());
  root->SetActive(true);
  // Each object wakes and is enabled before its children. Off has its own switch turned off, so
  // activating the root passes it by.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable",
                                               "grand.Awake", "grand.OnEnable"}));
  EXPECT_TRUE(grand->activeInHierarchy());
  EXPECT_FALSE(off->activeInHierarchy());
  Trace().clear();
  root->SetActive(false);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"root.OnDisable", "child.OnDisable", "grand.OnDisable"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject* go = GameObject::Create("A");
  Probe* p = AddProbe(go, "a");
  h.Frame();
  Trace().clear();
  p->onUpdate = [](Probe& self) {
    self.onUpdate = nullptr;
    auto* b = self.gameObject().AddComponent<Probe>();
    b->id = "b";
  };
  h.Frame();
  // The new probe wakes inside a's Update, but this frame gives it neither Start nor Update nor
  // LateUpdate. Awake and OnEnable carry "?" because the id is set after AddComponent returns.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a.Update", "?.Awake", "?.OnEnable", "a.LateUpdate"}));
  Trace().clear();
  h.Frame();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  Probe* pa = AddProbe(a, "a");
  Probe* pb = AddProbe(b, "b");
  engine::Ref<Probe> refB(pb);
  h.Frame();
  Trace().clear();
  pa->onUpdate = [b](Probe& self) {
    self.onUpdate = nullptr;
    engine::Destroy(b);
  };
  h.Frame();
  // b still updates in the frame it was destroyed in, and its Ref stays valid until the end.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable",
                                               "b.OnDestroy"}));
  // Once the frame is over the reference tests false and gives null, so a holder cannot reach the
  // destroyed probe through it.
  EXPECT_FALSE(refB);
  EXPECT_EQ(refB.Get(), nullptr);
  EXPECT_EQ(engine::SceneRoots().size(), 1u);
}

TEST_F(Lifecycle, DestroyImmediateEmptiesRefsAtOnceAndShrinksChildren) {
  GameObject* parent = GameObject::Create("P");
  GameObject* c1 = GameObject::Create("C1", parent);
  GameObject::Create("C2", parent);
  engine::Ref<GameObject> r1(c1);
  // A reference to a component has to empty along with its object.
  engine::Ref<engine::Transform> t1(&c1->transform());
  engine::DestroyImmediate(c1);
  EXPECT_FALSE(r1);
  EXPECT_FALSE(t1);
  EXPECT_EQ(parent->childCount(), 1);
  EXPECT_EQ(parent->GetChild(0)->name(), "C2");
}

TEST_F(Lifecycle, DisablingBehaviourStopsUpdatesButNotRoutines) {
  GameObject* go = GameObject::Create("A");
  Probe* p = AddProbe(go, "a");
  int ticks = 0;
  struct Counter {
    static engine::Routine Run(int* n) {
      for (;;) {
        // Counts before it waits, so starting it already gives 1; the frame after that makes 2 and
        // the three frames with the probe disabled make 5.
        ++*n;
        co_await engine::WaitForNextFrame{};
      }
    }
  };
  p->StartCoroutine(Counter::Run(&ticks));
  h.Frame();
  Trace().clear();
  p->SetEnabled(false);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a.OnDisable"}));
  int before = ticks;
  h.Frames(3);
  EXPECT_EQ(ticks, before + 3);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a.OnDisable"}));
  p->SetEnabled(true);
  h.Frame();
  // Enabling again brings back the updates but no second Start.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ExecutionOrderRunsLowerFirst) {
  struct Early : Probe {};
  // The lower number puts Early ahead in Start, Update and LateUpdate, although its component is
  // added second.
  engine::Runtime::SetExecutionOrder<Early>(-100);
  GameObject* go = GameObject::Create("A");
  AddProbe(go, "late");
  auto* e = go->AddComponent<Early>();
  e->id = "early";
  Trace().clear();
  h.Frame();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"early.Start", "late.Start", "early.Update", "late.Update",
                                               "early.LateUpdate", "late.LateUpdate"}));
}

TEST_F(Lifecycle, LoadBatchSetsEverythingBeforeWakingInOrder) {
  struct First : Probe {};
  engine::Runtime::SetExecutionOrder<First>(-10);
  // From here to EndLoadBatch added components do not wake, so ids and active states can be set
  // first.
  h.runtime().BeginLoadBatch();
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  AddProbe(a, "a");
  auto* f = b->AddComponent<First>();
  f->id = "first";
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  AddProbe(hidden, "hidden");
  EXPECT_TRUE(Trace().empty());
  int loadedHooks = 0;
  h.runtime().onSceneLoaded.Add([&] {
    ++loadedHooks;
    EXPECT_EQ(Trace().size(), 4u);  // after every wake, before any Start
  });
  h.runtime().EndLoadBatch();
  // First was added after a but has the lower order, so it wakes first. Hidden is inactive and
  // adds nothing, which leaves two probes with two marks each.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"first.Awake", "first.OnEnable", "a.Awake", "a.OnEnable"}));
  EXPECT_EQ(loadedHooks, 1);
}

TEST_F(Lifecycle, QueriesFollowPreOrderAndActiveState) {
  struct Marker : engine::Script {};
  struct Derived : Marker {};
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", a);
  GameObject* c = GameObject::Create("C", root);
  auto* mb = b->AddComponent<Derived>();
  auto* mc = c->AddComponent<Marker>();
  a->SetActive(false);
  c->SetTag("Player");
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), mc);
  // Asking for inactive ones too changes the answer: the walk goes down through A to B before it
  // reaches C. A Derived counts as a Marker.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), mb);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{mb, mc}));
  EXPECT_EQ(engine::FindObjectOfType<Marker>(), mc);
  EXPECT_EQ(engine::FindObjectsOfType<Marker>(true).size(), 2u);
  EXPECT_EQ(GameObject::Find("B"), nullptr);  // inactive
  EXPECT_EQ(GameObject::Find("C"), c);
  EXPECT_EQ(GameObject::FindWithTag("Player"), c);
  // A path search from a known transform does find inactive objects, unlike Find by name above.
  EXPECT_EQ(root->transform().Find("A/B"), &b->transform());
  EXPECT_EQ(b->path(), "Root/A/B");
  EXPECT_EQ(mb->GetComponentInParent<Marker>(true), mb);
  // The bare type name, without the function it is declared in.
  EXPECT_EQ(engine::TypeName<Derived>(), "Derived");
}

}  // namespace
