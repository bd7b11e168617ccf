/*
 * Wires the start button so that pressing it hides the dialog.
 */
#include "game/progression/HowToPlayPopup.h"

void HowToPlayPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("buttonStart", buttonStart);
}

void HowToPlayPopup::Awake() {
  Popup::Awake();
  engine::BindClick(buttonStart, this, &HowToPlayPopup::HidePopup, nullptr);
}
