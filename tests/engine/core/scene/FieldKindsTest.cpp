// Loading fields of every kind from a prefab, references of every form, dictionaries, and the
// warnings for values that do not fit.
#include <gtest/gtest.h>

#include "SceneTestTypes.h"
#include "engine/core/SceneLoader.h"
#include "engine/testing/Harness.h"

using namespace scenetest;
using engine::LogLevel;

namespace {

class FieldKinds : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSceneTestTypes();
    ServeJson({});
  }
  // Instantiates the fixture prefab afresh and keeps it in root, which LabelAt and several checks
  // read. EXPECT is used because gtest's ASSERT macros only work in functions returning void.
  Everything& LoadEverything() {
    root = engine::InstantiatePrefab("Prefabs/Everything");
    EXPECT_NE(root, nullptr);
    return *root->GetComponent<Everything>();
  }
  // Needs LoadEverything to have run. The path is relative to root and must exist, and index,
  // counted from zero among the Labels there, must be in range.
  Label* LabelAt(const char* path, int index = 0) {
    return root->transform().Find(path)->gameObject().GetComponents<Label>()[index];
  }
  engine::testing::Harness h;
  engine::GameObject* root = nullptr;
};

TEST_F(FieldKinds, ValuesOfEveryKindAreRead) {
  Everything& e = LoadEverything();
  EXPECT_EQ(e.count, 42);
  EXPECT_FLOAT_EQ(e.speed, 1.5f);
  EXPECT_DOUBLE_EQ(e.ratio, 0.25);
  EXPECT_TRUE(e.flag);
  EXPECT_EQ(e.title, "Hello");
  EXPECT_EQ(e.mood, Mood::Sad);
  EXPECT_EQ(e.moodByNumber, Mood::Angry);
  EXPECT_EQ(e.size, engine::Vector2(860, 640));
  EXPECT_EQ(e.pos, engine::Vector3(1, 2, 3));
  // The last two digits are the alpha: 99 in hex is 153 of 255, or 0.6.
  EXPECT_EQ(e.tint.ToHex(), "#00000099");
  ASSERT_NE(e.icon, nullptr);
  EXPECT_EQ(e.icon->path(), "Sprites/UI/popup-frame");
  // The list keeps its written order and is not sorted.
  EXPECT_EQ(e.numbers, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(e.range, (std::array<float, 2>{0.5f, 2.0f}));
  EXPECT_EQ(e.offer.price, 10);
  EXPECT_EQ(e.offer.label, "Ten");
  ASSERT_EQ(e.offers.size(), 2u);
  EXPECT_EQ(e.offers[0].price, 1);
  EXPECT_EQ(e.offers[0].label, "");
  EXPECT_EQ(e.offers[1].label, "Two");
  // Curve has no Fields method, so it is read through its from_json function.
  EXPECT_EQ(e.curve, (Curve{{0.0f, 0.5f, 1.0f}}));
  EXPECT_EQ(root->name(), "Root(Clone)");
}

TEST_F(FieldKinds, ReferencesResolveByPathComponentInterfaceAndIndex) {
  Everything& e = LoadEverything();
  EXPECT_EQ(e.target.Get(), root->FindChild("Popup"));
  ASSERT_TRUE(e.label);
  EXPECT_EQ(e.label->text, "first");
  ASSERT_TRUE(e.panel);
  // The number comes from Panel's "_id" field, reached through the interface alone.
  EXPECT_EQ(e.panel->PanelId(), 3);
  ASSERT_TRUE(e.namedSecond);
  EXPECT_EQ(e.namedSecond->text, "item1");
  ASSERT_TRUE(e.typeSecond);
  EXPECT_EQ(e.typeSecond->text, "second");
  ASSERT_EQ(e.labels.size(), 3u);
  EXPECT_EQ(e.labels[0]->text, "item0");
  // An empty entry in the middle keeps its slot, so "item1" stays at index 2.
  EXPECT_FALSE(e.labels[1]);
  EXPECT_EQ(e.labels[2]->text, "item1");
  // An unresolved path leaves the reference empty and the load goes on; the warning gives the
  // prefab, component, object and field to look at.
  EXPECT_FALSE(e.missing);
  EXPECT_TRUE(h.log().Contains(
      LogLevel::Warning,
      "'Prefabs/Everything': Everything on 'Root', field 'missing': unresolved reference 'Popup/Nope'."));
}

TEST_F(FieldKinds, DictionariesKeepEditorOrderAndTheFirstOfADuplicateKey) {
  Everything& e = LoadEverything();
  // Sad comes first although its enum value is higher than Happy's, and "b" comes before "a"
  // below: neither dictionary is sorted by key.
  EXPECT_EQ(e.moodTitles.Keys(), (std::vector<Mood>{Mood::Sad, Mood::Happy}));
  EXPECT_EQ(e.moodTitles.at(Mood::Happy), "Sunny");
  EXPECT_EQ(e.prices.Keys(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(e.prices.at("b"), 2);
  // The third entry repeats "b", so the value 2 from the earlier one stays. A duplicate is logged
  // as an error, whereas a value of the wrong kind is only a warning.
  EXPECT_EQ(h.log().Texts(LogLevel::Error),
            std::vector<std::string>{"'Prefabs/Everything': Everything on 'Root', field 'prices[2]': "
                                     "duplicate key \"b\"; the first entry is kept."});
  // Asset and component keys are matched by identity.
  auto* a = engine::AssetLink::Load<TestSprite>("Sprites/A");
  ASSERT_EQ(e.bySprite.size(), 2u);
  EXPECT_EQ(e.bySprite.begin()->first->name(), "B");
  // The test loader keeps one TestSprite per path, so loading "Sprites/A" again gives the same
  // pointer that the dictionary holds as its key.
  EXPECT_EQ(e.bySprite.at(a), 1);
  EXPECT_EQ(e.byLabel.at(engine::Ref<Label>(LabelAt("Popup/Item", 0))), 4);
  EXPECT_EQ(e.byLabel.begin()->first->text, "item1");
}

TEST_F(FieldKinds, FieldsAndReferencesAreSetBeforeAwake) {
  Everything& e = LoadEverything();
  EXPECT_EQ(e.countAtAwake, 42);
  EXPECT_EQ(e.labelTextAtAwake, "first");
}

TEST_F(FieldKinds, AValueThatDoesNotFitWarnsAndKeepsTheDefault) {
  struct Case {
    const char* field;
    const char* json;
    const char* what;
  };
  // Each case puts one bad value in one field. 1e20 is whole but too big for an int, and 1e300
  // fits a double but not a float. Kid has a Label and a Panel, and Empty has neither, which
  // separates a component of the wrong type, a missing index and an object with no match.
  const Case cases[] = {
      {"count", R"("x")", "expects a whole number"},
      {"count", "1.5", "expects a whole number"},
      {"count", "1e20", "is out of range"},
      {"speed", "1e300", "is out of range"},
      {"flag", "1", "expects true or false"},
      {"mood", R"("Grumpy")", "unknown name 'Grumpy'"},
      {"tint", R"("#12")", "expects \"#RRGGBB\" or \"#RRGGBBAA\""},
      {"size", "[1]", "expects [x, y]"},
      {"numbers", "{}", "expects a list"},
      {"label", R"({"$ref": "Nope"})", "unresolved reference 'Nope'"},
      {"label", R"({"$ref": "Kid", "$component": "Panel"})",
       "reference 'Kid' component \"Panel\" is not of the field's type"},
      {"label", R"({"$ref": "Kid", "$component": "Label#1"})", "unresolved reference 'Kid' component \"Label#1\""},
      {"label", R"({"$ref": "Empty"})", "unresolved reference 'Empty': no component of the field's type"},
      {"icon", R"({"$asset": "Other/x"})", "missing asset 'Other/x'"},
      {"prices", R"([{"key": 1, "value": 2}])", "expects a text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.json);
    // The log must hold exactly one warning per case, so whatever the previous case left is
    // removed.
    h.log().Clear();
    // For "flag" and "1" the component becomes {"$type": "Everything", "flag": 1}. The json part
    // is pasted in unquoted, so a case for a text has to bring its own quotes.
    std::string text =
        std::string(R"({"name": "Bad", "components": [{"$type": "Everything", ")") + c.field + "\": " + c.json +
        R"(}], "children": [{"name": "Kid", "components": [{"$type": "Label"}, {"$type": "Panel"}]}, {"name": "Empty"}]})";
    engine::GameObject* g = engine::InstantiatePrefabFromJson(nlohmann::json::parse(text), "Prefabs/Bad");
    Everything& e = *g->GetComponent<Everything>();
    // The bad key sits inside an entry, so the warning names prices[0] rather than the whole
    // field. That entry is dropped, which leaves the dictionary empty below.
    std::string label = std::string(c.field) == "prices" ? "prices[0]" : c.field;
    EXPECT_EQ(h.log().Texts(LogLevel::Warning),
              std::vector<std::string>{"'Prefabs/Bad': Everything on 'Bad', field '" + label + "': " + c.what + "."});
    // These defaults are checked in every case, whichever field was bad, so a misfit that
    // disturbed a neighbouring field would show as well.
    EXPECT_EQ(e.count, 0);
    EXPECT_EQ(e.speed, 0.0f);
    EXPECT_EQ(e.mood, Mood::Happy);
    EXPECT_EQ(e.tint, engine::Color::white());
    EXPECT_FALSE(e.label);
    EXPECT_FALSE(e.panel);
    EXPECT_EQ(e.icon, nullptr);
    EXPECT_TRUE(e.prices.empty());
  }
}

TEST_F(FieldKinds, UnknownFieldsAreNamedWithTheirPrefab) {
  auto doc = nlohmann::json::parse(R"({"name": "Typo", "components": [
      {"$type": "Label", "txt": "x"},
      {"$type": "Everything", "offer": {"prise": 1}, "offers": [{}, {"lable": "y"}]}]})");
  engine::InstantiatePrefabFromJson(doc, "Prefabs/Typo");
  // Nested names are joined with dots and list indexes from zero. The empty first offer is valid
  // and gives no warning, so the typo is reported at offers[1].
  EXPECT_EQ(h.log().Texts(LogLevel::Warning),
            (std::vector<std::string>{"'Prefabs/Typo': Label on 'Typo' has no field 'txt'.",
                                      "'Prefabs/Typo': Everything on 'Typo' has no field 'offer.prise'.",
                                      "'Prefabs/Typo': Everything on 'Typo' has no field 'offers[1].lable'."}));
}

TEST_F(FieldKinds, NodeKeysThatDoNotFitAreWarnedInKeyOrder) {
  // Replaces the empty list given in SetUp; the override case below needs this prefab and its
  // child C.
  ServeJson({{"Prefabs/Inner", R"({"name": "I", "children": [{"name": "C"}]})"}});
  struct Case {
    const char* node;
    std::vector<std::string> warnings;
  };
  // Warnings are compared in order. A JSON object hands out its keys sorted, so active, colour and
  // tag are reported that way although "tag" is written first; "children" comes after the node's
  // other keys. With a bad "name" the object is still called 'GameObject'. In the override,
  // "components" is met before "name" and "size" after it, so the first warning says 'N/I/C' and
  // the second, once renamed, 'N/I/D'.
  const Case cases[] = {
      {R"({"name": 3})", {"'Prefabs/Node': 'GameObject' key 'name' expects a text."}},
      {R"({"name": "N", "tag": 1, "active": "yes", "colour": 1})",
       {"'Prefabs/Node': 'N' key 'active' expects true or false.", "'Prefabs/Node': 'N' key 'colour' is unknown.",
        "'Prefabs/Node': 'N' key 'tag' expects a text."}},
      {R"({"name": "N", "transform": 5})", {"'Prefabs/Node': 'N' key 'transform' expects an object."}},
      {R"({"name": "N", "components": {}, "children": 3, "overrides": []})",
       {"'Prefabs/Node': 'N' key 'components' expects a list.",
        "'Prefabs/Node': 'N' key 'overrides' expects a list on a prefab node.",
        "'Prefabs/Node': 'N' key 'children' expects a list."}},
      // An override may rename and carry "$" keys; what only a node may have is unknown there.
      {R"({"name": "N", "children": [{"prefab": "Prefabs/Inner",
          "overrides": [{"path": "C", "$note": 1, "components": [], "name": "D", "size": 2}]}]})",
       {"'Prefabs/Node': 'N/I/C' key 'components' is unknown.", "'Prefabs/Node': 'N/I/D' key 'size' is unknown."}},
  };
  for (const Case& c : cases) {
    h.log().Clear();
    engine::InstantiatePrefabFromJson(nlohmann::json::parse(c.node), "Prefabs/Node");
    EXPECT_EQ(h.log().Texts(LogLevel::Warning), c.warnings) << c.node;
  }
}

TEST_F(FieldKinds, AnUnknownComponentTypeIsSkippedWithAnErrorNamingTheFile) {
  auto doc = nlohmann::json::parse(R"({"name": "Odd", "components": [
      {"$type": "NoSuchType"}, {"$type": "Transform"}, {"$type": "Label", "text": "kept"}]})");
  engine::GameObject* g = engine::InstantiatePrefabFromJson(doc, "Prefabs/Odd");
  // "Transform" is refused like an unknown name: it cannot be added through the components list.
  EXPECT_EQ(h.log().Texts(LogLevel::Error),
            (std::vector<std::string>{"'Prefabs/Odd': unknown component type 'NoSuchType' on 'Odd'; skipped.",
                                      "'Prefabs/Odd': unknown component type 'Transform' on 'Odd'; skipped."}));
  // The object's own transform counts as a component, so the two are that transform and the Label
  // after the skipped entries.
  ASSERT_EQ(g->components().size(), 2u);
  EXPECT_EQ(g->GetComponent<Label>()->text, "kept");
}

}  // namespace
