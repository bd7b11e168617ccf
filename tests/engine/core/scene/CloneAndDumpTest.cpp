// Instantiate of live objects (references remapped into the copy) and the scene dump round trip.
#include <gtest/gtest.h>

#include "SceneTestTypes.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneDump.h"
#include "engine/core/SceneLoader.h"
#include "engine/testing/Harness.h"

using namespace scenetest;
using engine::LogLevel;

namespace {

// Two siblings are both called "Child", so "/Root/Child" means the first and "/Root/Child[1]" the
// second, while "Label#1" picks the second Label on one object. The references point both inside
// Root and out to "/Outside", and "/Outside/Nothing" names no object, which gives the tests an
// empty list entry to follow.
constexpr const char* kScene = R"({"roots": [
  {"name": "Outside", "tag": "Keep", "components": [{"$type": "Panel", "_id": 7}, {"$type": "Recorder"}]},
  {"name": "Root", "transform": {"pos": [1, 2, 0], "scale": [2, 2, 1]},
   "components": [{"$type": "Everything", "count": 4, "icon": {"$asset": "Sprites/Star"},
     "target": {"$ref": "/Root/Child"}, "label": {"$ref": "/Root/Child", "$component": "Label#1"},
     "panel": {"$ref": "/Outside"}, "labels": [{"$ref": "/Root/Child"}, {"$ref": "/Outside/Nothing"}],
     "offers": [{"price": 3, "label": "x"}], "prices": [{"key": "z", "value": 1}, {"key": "y", "value": 2}],
     "byLabel": [{"key": {"$ref": "/Root/Child[1]"}, "value": 8}],
     "onDone": [{"target": {"$ref": "/Root/Child", "$component": "Recorder"}, "method": "Count", "arg": 2},
                {"target": {"$ref": "/Outside", "$component": "Recorder"}, "method": "Ping"},
                {"target": {"$ref": "/Root/Child[1]"}, "method": "SetActive", "arg": false}]}],
   "children": [
     {"name": "Child", "components": [{"$type": "Label", "text": "a"}, {"$type": "Label", "text": "b"},
                                       {"$type": "Recorder", "$enabled": false}]},
     {"name": "Child", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [10, 20]},
      "components": [{"$type": "Label", "text": "c"}]}]}]})";

class CloneAndDump : public ::testing::Test {
 protected:
  // The types have to be registered before the load, which looks components up by "$type". A
  // failed ASSERT here makes gtest skip the test body, so the tests can use both pointers
  // unchecked.
  void SetUp() override {
    RegisterSceneTestTypes();
    ServeJson({});
    auto roots = engine::LoadSceneFromJson(nlohmann::json::parse(kScene), "Scenes/Test");
    ASSERT_EQ(roots.size(), 2u);
    outside = roots[0];
    root = roots[1];
  }
  // Built before SetUp and destroyed after the test body, so its log covers the load as well.
  engine::testing::Harness h;
  engine::GameObject* outside = nullptr;
  engine::GameObject* root = nullptr;
};

TEST_F(CloneAndDump, ACopyPointsIntoItselfAndKeepsReferencesOutside) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  engine::GameObject* copy = engine::Instantiate(root, holder);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Root(Clone)");
  EXPECT_EQ(copy->parent(), holder);
  EXPECT_EQ(copy->transform().localPosition(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(copy->transform().localScale(), engine::Vector3(2, 2, 1));
  engine::GameObject* child = copy->GetChild(0);
  engine::GameObject* second = copy->GetChild(1);
  ASSERT_TRUE(child && second);
  // The second child got its TestRect from the "rect" key in the scene; the copy must have the
  // same transform class, not just the same position values.
  EXPECT_NE(dynamic_cast<TestRect*>(&second->transform()), nullptr);
  EXPECT_EQ(static_cast<TestRect&>(second->transform()).size, engine::Vector2(10, 20));

  Everything& e = *copy->GetComponent<Everything>();
  const Everything& original = *root->GetComponent<Everything>();
  EXPECT_EQ(e.count, 4);
  EXPECT_EQ(e.countAtAwake, 4);  // the copy woke after its fields were set
  EXPECT_EQ(e.icon, original.icon);
  EXPECT_EQ(e.target.Get(), child);
  EXPECT_EQ(e.label.Get(), child->GetComponents<Label>()[1]);
  // The scene names only the object; the interface field finds the Panel on it, so both sides are
  // compared as IPanel pointers.
  EXPECT_EQ(e.panel.Get(), static_cast<IPanel*>(outside->GetComponent<Panel>()));
  ASSERT_EQ(e.labels.size(), 2u);
  EXPECT_EQ(e.labels[0].Get(), child->GetComponent<Label>());
  // An unresolved entry stays in the list as an empty reference, so the size is still 2 and
  // indexes do not shift.
  EXPECT_FALSE(e.labels[1]);
  EXPECT_EQ(e.offers[0].label, "x");
  EXPECT_EQ(e.prices.Keys(), (std::vector<std::string>{"z", "y"}));
  // Dictionary keys are remapped too: the lookup uses the Label of the copy's second child, which
  // a key still pointing at the original would not match.
  EXPECT_EQ(e.byLabel.at(engine::Ref<Label>(second->GetComponent<Label>())), 8);
  EXPECT_FALSE(child->GetComponent<Recorder>()->enabled());

  ASSERT_EQ(e.onDone.size(), 3u);
  EXPECT_EQ(e.onDone.bindings()[0].target.Get(), child->GetComponent<Recorder>());
  EXPECT_EQ(e.onDone.bindings()[1].target.Get(), outside->GetComponent<Recorder>());
  // The Recorder on Child is disabled, yet its bound Count still runs. SetActive leaves no entry
  // in Calls, so its effect is read from the two second children instead.
  e.onDone.Invoke();
  EXPECT_FALSE(second->activeSelf());
  EXPECT_TRUE(root->GetChild(1)->activeSelf());  // the original's child is untouched
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Child.Count(2)", "Outside.Ping()"}));
}

TEST_F(CloneAndDump, CopyingAComponentReturnsTheCopysMatchingComponentAndKeepsInactivity) {
  // Switched off before copying. The original already woke during the load, so the unawoken copy
  // below also shows that the awoken state is not carried over.
  root->GetChild(1)->SetActive(false);
  Label* copyLabel = engine::Instantiate(root->GetChild(1)->GetComponent<Label>());
  ASSERT_NE(copyLabel, nullptr);
  EXPECT_EQ(copyLabel->text, "c");
  EXPECT_NE(copyLabel, root->GetChild(1)->GetComponent<Label>());
  EXPECT_FALSE(copyLabel->gameObject().activeSelf());
  EXPECT_FALSE(copyLabel->awoken());
}

// The direct copy gives what writing every field and reading it back gives, field kind by kind;
// a component whose declaration differs between the two sides goes the JSON way.
TEST_F(CloneAndDump, TheDirectCopyEqualsTheCopyThroughJson) {
  auto* shifting = root->GetChild(0)->AddComponent<Shifting>();
  // "extended" is not a field, so the copy starts with it false and declares only "last", while
  // this original declares "extra" and "last". The 5 therefore has no field to land in, and the 9
  // must still arrive.
  shifting->extended = true, shifting->extra = 5, shifting->last = 9;
  nlohmann::json dumps[2];
  const engine::CopyPath paths[] = {engine::CopyPath::Direct, engine::CopyPath::Json};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* copy = engine::Instantiate(root, nullptr, paths[i]);
    ASSERT_NE(copy, nullptr);
    dumps[i] = engine::DumpObject(*copy);
    const Shifting* s = copy->GetChild(0)->GetComponent<Shifting>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->last, 9);  // a copy that stopped at the first differing field would leave 0
    EXPECT_EQ(s->extra, 0);
    // References are dumped as paths, so the first copy goes away before the second is made; two
    // roots named "Root(Clone)" at once could need an index in their paths and make the dumps
    // differ.
    engine::DestroyImmediate(copy);
  }
  EXPECT_EQ(dumps[0], dumps[1]);
  // Guards against both ways losing the bindings alike, which the equality above would not notice.
  EXPECT_EQ(dumps[0]["components"][0]["onDone"].size(), 3u);
}

TEST_F(CloneAndDump, ADumpLoadsBackToTheSameDump) {
  nlohmann::json first = engine::DumpScene();
  const nlohmann::json& rootNode = first["roots"][1];
  // The dump names the component even where the scene left it out: the byLabel key below was
  // written as a bare object reference and comes back with "Label", without a number because it is
  // the first one.
  EXPECT_EQ(rootNode["components"][0]["label"], (nlohmann::json{{"$ref", "/Root/Child"}, {"$component", "Label#1"}}));
  EXPECT_EQ(rootNode["components"][0]["byLabel"][0]["key"],
            (nlohmann::json{{"$ref", "/Root/Child[1]"}, {"$component", "Label"}}));
  EXPECT_EQ(rootNode["components"][0]["icon"], (nlohmann::json{{"$asset", "Sprites/Star"}}));
  EXPECT_EQ(rootNode["children"][0]["components"][2]["$enabled"], false);
  EXPECT_EQ(rootNode["children"][1]["rect"]["anchorMax"], nlohmann::json::array({1.0, 1.0}));
  EXPECT_EQ(first["roots"][0]["tag"], "Keep");

  // The old objects must be gone first: the absolute paths in the dump would otherwise find them,
  // and the last check dumps the whole scene.
  engine::DestroyImmediate(outside);
  engine::DestroyImmediate(root);
  // The first load warned about "/Outside/Nothing". Clearing the log limits the count to the
  // reload, so the empty list entry must have been dumped in a form that loads silently.
  h.log().Clear();
  ASSERT_EQ(engine::LoadSceneFromJson(first, "dump").size(), 2u);
  EXPECT_EQ(h.log().Count(LogLevel::Warning) + h.log().Count(LogLevel::Error), 0u);
  // JSON equality ignores the order of object keys but not of arrays, so roots, components and
  // dictionary entries must all come back in order.
  EXPECT_EQ(engine::DumpScene(), first);
}

}  // namespace
