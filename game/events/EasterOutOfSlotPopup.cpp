/*
 * Turns each close into a yes-or-no answer. The button answers true before it hides the popup; the
 * hide's completion then offers false, which is dropped because Answer has already emptied
 * _result.
 */
#include "game/events/EasterOutOfSlotPopup.h"

void EasterOutOfSlotPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_removeBtn", _removeBtn);
}

void EasterOutOfSlotPopup::Awake() {
  Popup::Awake();
  engine::Ref<EasterOutOfSlotPopup> self(this);
  if (_removeBtn)
    _removeBtn->onClick.Add(this, [self] {
      if (!self) return;
      self->Answer(true);
      self->HidePopup(nullptr);
    });
}

void EasterOutOfSlotPopup::ShowPopup(std::function<void(bool)> result) {
  _result = std::move(result);
  Popup::ShowPopup(nullptr);
}

void EasterOutOfSlotPopup::HidePopup(std::function<void()> callbackOnComplete) {
  engine::Ref<EasterOutOfSlotPopup> self(this);
  Popup::HidePopup([self, cb = std::move(callbackOnComplete)] {
    if (self) self->Answer(false);
    if (cb) cb();
  });
}

void EasterOutOfSlotPopup::Answer(bool value) {
  // Emptied before the call, so a second Answer, even from inside the callback, finds nothing to
  // deliver.
  if (auto result = std::move(_result)) {
    _result = nullptr;
    result(value);
  }
}
