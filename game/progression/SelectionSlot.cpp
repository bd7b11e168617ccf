/*
 * Turns a button click into an event that carries the slot itself, so one handler can serve a
 * whole row.
 */
#include "game/progression/SelectionSlot.h"

#include "game/ui/ScaleByParent.h"

namespace DecorRoomMode {

void SelectionSlot::Fields(engine::FieldVisitor& v) {
  v.Field("_iconImage", _iconImage);
  v.Field("_btn", _btn);
}

void SelectionSlot::Awake() {
  if (!_btn) _btn = GetComponent<engine::Button>();
  engine::BindClick(_btn, this, &SelectionSlot::OnPressBtn);
}

void SelectionSlot::SetIcon(engine::Sprite* sprite) {
  if (!_iconImage) return;
  _iconImage->SetSprite(sprite);
  // Sized before the fit, so that Fit starts from the new sprite's dimensions.
  _iconImage->SetNativeSize();
  if (auto* fit = _iconImage->gameObject().GetComponent<ScaleByParent>()) fit->Fit(1.0f);
}

}  // namespace DecorRoomMode
