/*
 * Turns pointer and selection events into three flags and derives the visible state from them on
 * demand. Nothing derived is cached, so a change in a flag, the interactable setting or a canvas
 * group shows at the next query. Selection takes a detour: Select only asks the event system, and
 * selected_ changes when OnSelect or OnDeselect arrives.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
  // A target that is already set wins; the graphic on the same object is only a fallback.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

// A control disabled in mid-press would otherwise still count as pressed when enabled again. The
// selected flag is left to OnDeselect.
void Selectable::OnDisable() { pointerInside_ = pointerDown_ = false; }

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order of the tests is the priority. A selected control under the pointer reads Pressed
  // while held and Selected after release, not Highlighted.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Color Selectable::transitionColor() const {
  if (transition_ != Transition::ColorTint) return Color::white();
  switch (currentSelectionState()) {
    case SelectionState::Highlighted: return colors_.highlightedColor;
    case SelectionState::Pressed: return colors_.pressedColor;
    case SelectionState::Selected: return colors_.selectedColor;
    case SelectionState::Disabled: return colors_.disabledColor;
    case SelectionState::Normal: break;
  }
  return colors_.normalColor;
}

void Selectable::Select() { EventSystem::current().SetSelectedGameObject(&gameObject()); }

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  // Set even when not interactable; the state still reads Disabled because that test comes first.
  pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) pointerDown_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(BaseEventData&) { selected_ = true; }
void Selectable::OnDeselect(BaseEventData&) { selected_ = false; }

QUIMBEL_ENUM_NAMES(Selectable::Transition, {Selectable::Transition::None, "None"},
                   {Selectable::Transition::ColorTint, "ColorTint"}, {Selectable::Transition::SpriteSwap, "SpriteSwap"},
                   {Selectable::Transition::Animation, "Animation"})

void Selectable::Fields(FieldVisitor& v) {
  Script::Fields(v);
  v.Field("interactable", interactable_);
  v.Field("transition", transition_);
  v.Field("targetGraphic", targetGraphic_);
}

}  // namespace engine
