/*
 * Fills the engine's type registry with the UI toolkit so that its classes can be looked up by
 * text name. RegisterUiTypes first ties the "rect" transform kind to RectTransform and adds a
 * hand-built entry for that class, then passes the components one by one through the small Add
 * helper. Each entry pairs a class with its direct base, and bases are listed ahead of the classes
 * built on them. Nothing is kept here; the registry holds the result.
 */
#include "engine/ui/UiTypes.h"

#include <typeindex>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
// Base is handed over as a runtime type id, and this helper does not check that T derives from it,
// so each pair below has to match the class declaration.
template <class T, class Base>
void Add(const char* name) {
  TypeRegistry::Register<T>(name, std::type_index(typeid(Base)));
}
}  // namespace

void RegisterUiTypes() {
  TypeRegistry::RegisterTransform<RectTransform>("rect");
  TypeInfo rect;
  rect.name = "RectTransform";
  rect.type = typeid(RectTransform);
  rect.base = std::type_index(typeid(Transform));
  // The cast also accepts classes derived from RectTransform, and a null component gives false.
  rect.is = [](const Component* c) { return dynamic_cast<const RectTransform*>(c) != nullptr; };
  TypeRegistry::Add(std::move(rect));

  Add<Canvas, Behaviour>("Canvas");
  Add<CanvasScaler, Behaviour>("CanvasScaler");
  Add<Camera, Behaviour>("Camera");
  Add<CanvasGroup, Behaviour>("CanvasGroup");
  Add<Graphic, Script>("Graphic");
  Add<Image, Graphic>("Image");
  Add<Text, Graphic>("Text");
  Add<Selectable, Script>("Selectable");
  Add<Button, Selectable>("Button");
  Add<Toggle, Selectable>("Toggle");
  Add<ToggleGroup, Behaviour>("ToggleGroup");
  Add<InputField, Selectable>("InputField");
  Add<Dropdown, Selectable>("Dropdown");
  Add<ScrollRect, Script>("ScrollRect");
  Add<LayoutGroup, Script>("LayoutGroup");
  // An intermediate base gets its own entry too, so the chain from HorizontalLayoutGroup up to
  // LayoutGroup has no gap.
  Add<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup");
  Add<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");
  Add<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup");
  Add<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");
  Add<ContentSizeFitter, Behaviour>("ContentSizeFitter");
  Add<LayoutElement, Behaviour>("LayoutElement");
  Add<Outline, Behaviour>("Outline");
  Add<Mask, Behaviour>("Mask");
  Add<RectMask2D, Behaviour>("RectMask2D");
}

}  // namespace engine
