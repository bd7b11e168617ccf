// UI components in scene files: rect blocks, component fields, bound click events, clones.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiTypes.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Loads a small UI scene from JSON text and checks that rect blocks, component fields and a click
// binding arrive in the live objects. Counter plays the part of game code: the scene's button
// names its Hit method as a string, so SetUp registers the type and the method under those names
// before a scene is loaded. The first test reads the loaded values back. The second clicks the
// button through UiDriver, compares the order of bound and code listeners, and then clones the
// popup.
struct Counter : engine::Script {
  int hits = 0;
  void Hit() { ++hits; }
};

// Rect keys that are left out take defaults, so Popup, which gives no anchors, sits centred and
// 100 up. In the click binding, "$ref" is the path of the object and "$component" picks the
// component on it. The fillAmount of 2 lies beyond the full value of 1 and so exercises the clamp.
const char* kScene = R"({"roots": [
  {"name": "Canvas", "rect": {}, "components": [{"$type": "Canvas", "sortingOrder": 2}, {"$type": "Counter"}],
   "children": [
     {"name": "Overlay", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
      "components": [{"$type": "Image", "color": "#00000099", "raycastTarget": false}, {"$type": "CanvasGroup", "alpha": 0.5}]},
     {"name": "Popup", "rect": {"size": [860, 640], "pos": [0, 100]},
      "children": [
        {"name": "Title", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-40, 120]},
         "components": [{"$type": "Text", "text": "Hello<br>there", "fontSize": 48, "alignment": "Center"}]},
        {"name": "OkBtn", "rect": {"pos": [0, -200], "size": [300, 120]},
         "components": [{"$type": "Image", "fillAmount": 2},
                        {"$type": "Button", "onClick": [{"target": {"$ref": "/Canvas", "$component": "Counter"},
                                                         "method": "Hit"}]}]}
      ]}
   ]}
]})";

class SceneFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterCoreTypes();
    engine::RegisterUiTypes();
    // The second argument names the base type. The string given to Bind has to match "method" in
    // the scene, since the click is tied to the function by that name.
    engine::TypeRegistry::Register<Counter>("Counter", std::type_index(typeid(engine::Script)))
        .Bind("Hit", &Counter::Hit);
  }
  // As a member it is constructed before SetUp runs, and each test gets a fresh one.
  engine::testing::Harness harness;
};

TEST_F(SceneFieldsTest, RectBlocksAndComponentFieldsLoad) {
  engine::LoadSceneFromJson(nlohmann::json::parse(kScene), "test-scene");
  auto* overlay = engine::testing::UiDriver::Find("Canvas/Overlay");
  auto* title = engine::testing::UiDriver::Find("Canvas/Popup/Title");
  auto* ok = engine::testing::UiDriver::Find("Canvas/Popup/OkBtn");
  // Stops the test here if a path was not found, as the pointers are dereferenced below.
  ASSERT_TRUE(overlay && title && ok);

  EXPECT_EQ(overlay->transform().AsRectTransform()->rect().size(), (Vector2{1080, 1920}))
      << "stretch without size fills";
  EXPECT_EQ(overlay->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
  EXPECT_FALSE(overlay->GetComponent<engine::Image>()->raycastTarget());
  // The last two hex digits of the colour are its alpha: 0x99 is 153, and 153 / 255 = 0.6.
  EXPECT_FLOAT_EQ(overlay->GetComponent<engine::Image>()->color().a, 0x99 / 255.0f);
  auto* titleRect = title->transform().AsRectTransform();
  // Title spans the popup's width less 40, so 860 - 40 = 820. Its height is the plain 120 because
  // both vertical anchors are at the top.
  EXPECT_EQ(titleRect->rect().size(), (Vector2{820, 120}));
  EXPECT_FLOAT_EQ(titleRect->GetWorldCorners()[1].y, 960 + 100 + 320) << "top edge on the popup's top edge";
  auto* text = title->GetComponent<engine::Text>();
  EXPECT_EQ(text->alignment(), engine::Text::Alignment::Center);
  EXPECT_EQ(text->plainText(), "Hello\nthere");
  EXPECT_EQ(ok->GetComponent<engine::Image>()->fillAmount(), 1.0f) << "clamped on load";
  EXPECT_EQ(engine::testing::UiDriver::Find("Canvas")->GetComponent<engine::Canvas>()->sortingOrder(), 2);
}

TEST_F(SceneFieldsTest, ABoundClickRunsBeforeCodeListenersAndClonesKeepFields) {
  engine::LoadSceneFromJson(nlohmann::json::parse(kScene), "test-scene");
  harness.Frame();
  auto* counter = engine::testing::UiDriver::Find("Canvas")->GetComponent<Counter>();
  auto* button = engine::testing::UiDriver::Find("Canvas/Popup/OkBtn")->GetComponent<engine::Button>();
  int seenByListener = -1;
  // The listener copies the count at the moment it runs: 1 means that Hit came first, 0 that it
  // came later, and -1 that the listener did not run.
  button->onClick.Add([&] { seenByListener = counter->hits; });
  engine::testing::UiDriver ui;
  EXPECT_TRUE(ui.Click("Canvas/Popup/OkBtn"));
  EXPECT_EQ(counter->hits, 1);
  EXPECT_EQ(seenByListener, 1);

  GameObject* popup = engine::testing::UiDriver::Find("Canvas/Popup");
  GameObject* copy = engine::Instantiate(popup, popup->parent());
  // The copy has the same parent as the original, so Title is looked up from the copy itself and
  // not by a path from the canvas, which could lead to the original.
  auto* copyTitle = copy->transform().Find("Title")->AsRectTransform();
  EXPECT_EQ(copyTitle->rect().size(), (Vector2{820, 120}));
  EXPECT_EQ(copyTitle->gameObject().GetComponent<engine::Text>()->text(), "Hello<br>there");
}

}  // namespace
