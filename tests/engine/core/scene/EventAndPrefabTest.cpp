// Events bound in the editor, nested prefabs with overrides, and the wake order after a load.
#include <gtest/gtest.h>

#include "SceneTestTypes.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/testing/Harness.h"

using namespace scenetest;
using engine::LogLevel;
using Texts = std::vector<std::string>;

namespace {

// Each test starts with no in-memory documents, so prefab paths resolve to fixture files until a
// test calls ServeJson again with its own texts.
class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSceneTestTypes();
    ServeJson({});
  }
  engine::testing::Harness h;
};

// Paths without a leading slash start at the object that holds the component, here Root. The list
// mixes good bindings with an argument for a method that takes none, a method that throws and a
// method that does not exist. "Hidden" has no "$component", so its SetActive is bound on the
// object itself.
constexpr const char* kEventPrefab = R"({"name": "Root",
  "components": [{"$type": "Everything", "onDone": [
    {"target": {"$ref": "B", "$component": "Recorder"}, "method": "Say", "arg": "hi"},
    {"target": {"$ref": "A", "$component": "Recorder"}, "method": "Ping", "arg": 1},
    {"target": {"$ref": "A", "$component": "Recorder"}, "method": "Fail"},
    {"target": {"$ref": "A", "$component": "Recorder"}, "method": "Count", "arg": 3},
    {"target": {"$ref": "B", "$component": "Recorder"}, "method": "Count"},
    {"target": {"$ref": "A", "$component": "Recorder"}, "method": "Nope"},
    {"target": {"$ref": "Hidden"}, "method": "SetActive", "arg": true}]}],
  "children": [{"name": "A", "components": [{"$type": "Recorder"}]},
               {"name": "B", "components": [{"$type": "Recorder"}]},
               {"name": "Hidden", "active": false}]})";

TEST_F(Scenes, BoundEventsCallTheirTargetsInListOrder) {
  // Warnings from reading the fields say 'Root', while the error raised later by Invoke says
  // 'Root(Clone)': the suffix is added only after the fields are read.
  engine::GameObject* root = engine::InstantiatePrefabFromJson(nlohmann::json::parse(kEventPrefab), "Prefabs/Events");
  Everything& e = *root->GetComponent<Everything>();
  EXPECT_EQ(
      h.log().Texts(LogLevel::Warning),
      (Texts{
          "'Prefabs/Events': Everything on 'Root', field 'onDone[1]': method 'Ping' takes no argument; 'arg' ignored.",
          "'Prefabs/Events': Everything on 'Root', field 'onDone[5]': Recorder on 'Root/A' has no bindable "
          "method 'Nope'."}));
  // Seven entries are written and only "Nope" is dropped. Ping keeps its binding and loses just
  // the argument.
  ASSERT_EQ(e.onDone.size(), 6u);

  // A static "arg" wins over the payload, so A.Count stays at 3. Fail throws in the middle of the
  // list; the exception is logged as an error and the bindings after it still run.
  e.onDone.Invoke(5);  // the payload reaches only B.Count, which has no static argument
  EXPECT_EQ(Calls(), (Texts{"B.Say(hi)", "A.Ping()", "A.Count(3)", "B.Count(5)"}));
  EXPECT_TRUE(root->FindChild("Hidden")->activeSelf());
  EXPECT_EQ(h.log().Texts(LogLevel::Error), (Texts{"Fail of Recorder on 'Root(Clone)/A': boom"}));

  Calls().clear();
  // A text does not fit Count's int parameter, so B.Count is still called, with 0 in place of the
  // payload.
  e.onDone.Invoke(std::string("wrong type"));
  EXPECT_EQ(Calls(), (Texts{"B.Say(hi)", "A.Ping()", "A.Count(3)", "B.Count(0)"}));

  // A destroyed target is skipped.
  Calls().clear();
  // B is the target of two bindings, Say and Count, and both fall silent. Fail on A still runs but
  // adds nothing to Calls.
  engine::DestroyImmediate(root->FindChild("B"));
  e.onDone.Invoke();
  EXPECT_EQ(Calls(), (Texts{"A.Ping()", "A.Count(3)"}));
}

TEST_F(Scenes, NestedPrefabsResolveTheirOwnPathsAndTakeTheOuterOverrides) {
  engine::GameObject* dialog = engine::InstantiatePrefab("Prefabs/Dialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->name(), "Dialog(Clone)");
  engine::GameObject* ok = dialog->FindChild("OkBtn");
  engine::GameObject* close = dialog->FindChild("CloseBtn");
  ASSERT_TRUE(ok && close);
  EXPECT_FALSE(close->activeSelf());

  // The inner prefab's reference is relative to its own root; overrides come after its fields.
  Everything& okFields = *ok->GetComponent<Everything>();
  // Compared with OkBtn's own Caption, so a path resolved against the dialog's root would not
  // pass.
  EXPECT_EQ(okFields.label.Get(), ok->FindChild("Caption")->GetComponent<Label>());
  EXPECT_EQ(okFields.label->text, "Okay");
  EXPECT_EQ(okFields.count, 5);
  ASSERT_TRUE(okFields.panel);
  EXPECT_EQ(okFields.panel->PanelId(), 9);  // "Frame" is relative to the dialog, where the override is written
  Everything& closeFields = *close->GetComponent<Everything>();
  // OkBtn has "Okay" and 5 here; the different values show that its overrides do not spill over to
  // CloseBtn.
  EXPECT_EQ(closeFields.label->text, "caption");
  EXPECT_EQ(closeFields.count, 1);

  // The node's rect block overrides only the keys it names.
  auto& rect = static_cast<TestRect&>(ok->transform());
  EXPECT_EQ(rect.anchorMin, engine::Vector2(0, 0));
  EXPECT_EQ(rect.size, engine::Vector2(200, 80));

  Everything& outer = *dialog->GetComponent<Everything>();
  EXPECT_EQ(outer.target.Get(), ok->FindChild("Caption"));
  // This is another Label than okFields.label, whose text is "Okay".
  EXPECT_EQ(outer.label->text, "OK");
  EXPECT_EQ(h.log().Count(LogLevel::Warning), 0u);
}

TEST_F(Scenes, APrefabThatContainsItselfOrIsMissingIsSkippedWithAnError) {
  // The outer object is still created and returned; only the nested node that would start the loop
  // is left out, hence no children. A prefab missing at the top level returns null instead.
  engine::GameObject* loop = engine::InstantiatePrefab("Prefabs/Loop");
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->childCount(), 0);
  EXPECT_EQ(engine::InstantiatePrefab("Prefabs/Nope"), nullptr);
  EXPECT_EQ(h.log().Texts(LogLevel::Error), (Texts{"'Prefabs/Loop': prefab 'Prefabs/Loop' contains itself; skipped.",
                                                   "'Prefabs/Nope': missing prefab 'Prefabs/Nope'."}));
}

TEST_F(Scenes, ALoadWakesInExecutionOrderThenPreOrderAfterEveryField) {
  // Must be set before the load. It applies to EarlyProbe alone: WakeProbe, its base class, keeps
  // its own place, as the order below shows.
  engine::Runtime::SetExecutionOrder<EarlyProbe>(-10);
  // Writes to the same list as the probes, so the event's place among the wakes can be read from
  // it.
  h.runtime().onSceneLoaded.Add([] { Calls().push_back("loaded"); });
  auto scene = nlohmann::json::parse(R"({"roots": [
    {"name": "A", "components": [{"$type": "WakeProbe", "value": 1}],
     "children": [{"name": "B", "components": [{"$type": "WakeProbe", "value": 2}, {"$type": "EarlyProbe", "value": 3}]},
                  {"name": "C", "active": false, "components": [{"$type": "WakeProbe", "value": 4}]},
                  {"name": "D", "components": [{"$type": "EarlyProbe", "value": 5}]}]},
    {"name": "E", "components": [{"$type": "WakeProbe", "value": 6, "$enabled": false}]}]})");
  auto roots = engine::LoadSceneFromJson(scene, "Scenes/Test");
  ASSERT_EQ(roots.size(), 2u);
  // The EarlyProbes come first across the whole scene, B then D. The rest follow in pre-order: A,
  // B, E. C is inactive and does not wake, while E is disabled and still does.
  EXPECT_EQ(Calls(), (Texts{"Awake B 3", "Awake D 5", "Awake A 1", "Awake B 2", "Awake E 6", "loaded"}));
  Calls().clear();
  // Start waits for the first frame and keeps the wake order. Its entries carry no value: the
  // first "Start B" is the EarlyProbe, the second the WakeProbe.
  h.Frame();
  EXPECT_EQ(Calls(), (Texts{"Start B", "Start D", "Start A", "Start B"}));  // E is disabled, C inactive
}

TEST_F(Scenes, ComponentsGivenToAPrefabRootWakeWithTheRootBeforeItsChildren) {
  // The outer node's component is attached after the prefab's whole tree, yet wakes in the
  // root's pre-order place.
  ServeJson({{"Prefabs/Wakes", R"({"name": "P", "components": [{"$type": "WakeProbe", "value": 1}],
    "children": [{"name": "Q", "components": [{"$type": "WakeProbe", "value": 2}]}]})"}});
  engine::LoadSceneFromJson(nlohmann::json::parse(R"({"roots": [
    {"prefab": "Prefabs/Wakes", "components": [{"$type": "WakeProbe", "value": 3}]},
    {"name": "R", "components": [{"$type": "WakeProbe", "value": 4}]}]})"),
                            "Scenes/Test");
  // The nested prefab keeps its plain name "P"; the "(Clone)" suffix goes to objects made by a
  // direct instantiate call, as in the next test.
  EXPECT_EQ(Calls(), (Texts{"Awake P 1", "Awake P 3", "Awake Q 2", "Awake R 4"}));
}

TEST_F(Scenes, OnlyASceneLoadRaisesTheLoadedEventOnceTheWholeSceneIsAwake) {
  ServeJson({{"Prefabs/Spawned", R"({"name": "S", "components": [{"$type": "WakeProbe", "value": 9}]})"}});
  h.runtime().onSceneLoaded.Add([] { Calls().push_back("loaded"); });
  // Neither this prefab nor the copied plain object may add "loaded" to the list. "Plain" has no
  // probe, so one entry is expected.
  engine::InstantiatePrefab("Prefabs/Spawned");
  engine::Instantiate(engine::GameObject::Create("Plain"));
  EXPECT_EQ(Calls(), (Texts{"Awake S(Clone) 9"}));
  Calls().clear();
  // The first object instantiates a prefab while the scene wakes.
  engine::LoadSceneFromJson(nlohmann::json::parse(R"({"roots": [
    {"name": "A", "components": [{"$type": "Spawner", "prefab": "Prefabs/Spawned"}]},
    {"name": "B", "components": [{"$type": "WakeProbe", "value": 2}]}]})"),
                            "Scenes/Test");
  // The Spawner on A runs its instantiate inside Awake, and the new object wakes at once, before
  // B. That inner instantiate must not raise the event early or a second time.
  EXPECT_EQ(Calls(), (Texts{"Awake S(Clone) 9", "Awake B 2", "loaded"}));
}

}  // namespace
