// The floating number: placed at a point, rises and fades over its duration, then is gone.
#include <gtest/gtest.h>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/FloatingText.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiTypes.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

namespace {

// Spawns a floating text from an inactive template and follows the copy until it is destroyed. The
// core, UI and animation types are registered before any object is made, and the harness then
// supplies the time.
TEST(FloatingText, RisesFadesAndRemovesItself) {
  engine::testing::Harness h;
  engine::RegisterCoreTypes();
  engine::RegisterUiTypes();
  engine::RegisterAnimTypes();
  auto* root = engine::GameObject::Create<engine::RectTransform>("Root");
  auto* tmplObject = engine::GameObject::Create<engine::RectTransform>("Plus", root);
  tmplObject->AddComponent<engine::Text>();
  auto* tmpl = tmplObject->AddComponent<engine::FloatingText>();
  tmpl->rise = 100;
  tmpl->duration = 1.0f;
  tmplObject->SetActive(false);

  engine::FloatingText* fx = engine::FloatingText::Spawn(tmpl, {300, 400, 0}, root, "+25");
  ASSERT_NE(fx, nullptr);
  // Turns false once the object is destroyed, so the end can be checked without touching the raw
  // fx pointer.
  engine::Ref<engine::GameObject> ref(&fx->gameObject());
  EXPECT_EQ(fx->text->text(), "+25");
  EXPECT_NEAR(fx->transform().position().x, 300, 1e-3);
  h.Frame(0.0f);  // Start
  h.Seconds(0.5f);
  // Half of the duration gives half of the rise: 400 + 100 x 0.5 = 450.
  EXPECT_NEAR(fx->transform().position().y, 450, 2.0);
  EXPECT_NEAR(fx->text->color().a, 0.5f, 0.03f);
  h.Seconds(0.6f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(tmplObject->activeSelf());  // the template stays as it was
}

}  // namespace
