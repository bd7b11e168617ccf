/*
 * Polls the button in every update and touches the frame only when the interactable state differs
 * from _lastVal.
 */
#include "game/ui/FrameBtn.h"

void FrameBtn::Fields(engine::FieldVisitor& v) {
  v.Field("_frame", _frame);
  v.Field("_lastVal", _lastVal);
}

void FrameBtn::Awake() {
  if (!_frame || !_frame->enabled()) SetEnabled(false);
  _btn = GetComponent<engine::Button>();
}

void FrameBtn::Update() {
  if (!_btn || !_frame) return;
  bool interactable = _btn->interactable();
  // With _lastVal at its default of true, a button that starts non-interactable hides the frame at
  // the first update.
  if (interactable == _lastVal) return;
  _frame->SetEnabled(interactable);
  _lastVal = interactable;
}
