#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine
