/*
 * Turns left clicks and submit events into one press, which runs the scene-bound calls, then the
 * code listeners, only while active and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClickBound_.Invoke();
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

void Button::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("onClick", onClickBound_);
}

}  // namespace engine
