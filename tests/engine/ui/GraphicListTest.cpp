// The list of enabled graphics follows every way a graphic comes on screen or leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "UiFixture.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTypes.h"

namespace {

using engine::GameObject;
using engine::Graphic;

// Switches its own object off from its OnEnable.
struct ShyImage : engine::Image {
  // The base hook is not called, and the object goes inactive while it is still being enabled. The
  // list must not keep the image.
  void OnEnable() override { gameObject().SetActive(false); }
};

// Disables itself from its OnEnable, without calling the base hooks.
struct SelfDisablingImage : engine::Image {
  void OnEnable() override { SetEnabled(false); }
  // Empty on purpose: with neither base hook running, the list cannot depend on them to add or
  // remove a graphic.
  void OnDisable() override {}
};

using Names = std::multiset<std::string>;

// A multiset, because a copy has the same names as its source and must be counted twice. The order
// of the list is not compared.
Names Listed() {
  Names names;
  for (Graphic* g : Graphic::Enabled()) names.insert(g->name());
  return names;
}

// Works out the same set without the list, by asking each existing graphic for its state.
Names ActiveAndEnabled() {
  Names names;
  for (Graphic* g : Graphic::All())
    if (g->isActiveAndEnabled()) names.insert(g->name());
  return names;
}

class GraphicListTest : public uitest::UiTest {};

TEST_F(GraphicListTest, HoldsExactlyTheActiveAndEnabledGraphicsThroughEachChange) {
  engine::RegisterCoreTypes();
  engine::RegisterUiTypes();  // for the copy
  engine::RectTransform* panel = uitest::AddRect(canvasObject, "Panel", {400, 400});
  engine::Image* a = uitest::AddImage(&panel->gameObject(), "A", {100, 100});
  uitest::AddImage(&a->gameObject(), "A1", {50, 50});
  uitest::AddImage(canvasObject, "B", {100, 100});
  GameObject* hidden = &uitest::AddRect(canvasObject, "Hidden", {100, 100})->gameObject();
  // Switched off before H is added, so H starts out under an inactive object and is first enabled
  // when a later step shows it.
  hidden->SetActive(false);
  uitest::AddImage(hidden, "H", {10, 10});
  // Filled by the step that copies the panel and used by the next one, so those two must stay in
  // this order.
  GameObject* copy = nullptr;

  struct Step {
    const char* what;
    std::function<void()> change;
    Names expected;
  };
  // Changes add up from step to step. After the canvas is switched back on, Shy and Off stay out
  // because their own switches are still off.
  const Step steps[] = {
      {"built, one under an inactive object", [] {}, {"A", "A1", "B"}},
      {"panel off", [&] { panel->gameObject().SetActive(false); }, {"B"}},
      {"panel on", [&] { panel->gameObject().SetActive(true); }, {"A", "A1", "B"}},
      {"A disabled", [&] { a->SetEnabled(false); }, {"A1", "B"}},
      {"A enabled", [&] { a->SetEnabled(true); }, {"A", "A1", "B"}},
      {"the inactive object shown", [&] { hidden->SetActive(true); }, {"A", "A1", "B", "H"}},
      {"a copy of the panel (same names)",
       [&] { copy = engine::Instantiate(&panel->gameObject(), canvasObject); },
       {"A", "A", "A1", "A1", "B", "H"}},
      {"the copy destroyed", [&] { engine::DestroyImmediate(copy); }, {"A", "A1", "B", "H"}},
      {"A and A1 destroyed at the frame's end", [&] { engine::Destroy(&a->gameObject()); }, {"B", "H"}},
      {"one that hides its object from its OnEnable",
       [&] {
         uitest::AddRect(canvasObject, "Shy", {10, 10})->gameObject().AddComponent<ShyImage>();
       },
       {"B", "H"}},
      {"one that disables itself from its OnEnable",
       [&] {
         uitest::AddRect(canvasObject, "Off", {10, 10})->gameObject().AddComponent<SelfDisablingImage>();
       },
       {"B", "H"}},
      {"the canvas off", [&] { canvasObject->SetActive(false); }, {}},
      {"the canvas on", [&] { canvasObject->SetActive(true); }, {"B", "H"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    // The frame is needed for Destroy, which takes effect at its end; the other changes are
    // checked after it too.
    harness.Frame();
    EXPECT_EQ(Listed(), s.expected);
    // Guards the hand-written expectation: the list must also agree with the flags of the graphics
    // themselves.
    EXPECT_EQ(Listed(), ActiveAndEnabled());
  }
}

}  // namespace
