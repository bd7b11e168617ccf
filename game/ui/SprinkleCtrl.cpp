/*
 * Adds up frame time from one of two sources: Update while the pointer is held, or, with
 * _requireMoved, the move events. Enabling the object resets the count and the held flag.
 */
#include "game/ui/SprinkleCtrl.h"

#include "engine/core/Time.h"

void SprinkleCtrl::OnEnable() {
  timeSprinkle_ = 0.0f;
  _isMoved = false;
}

void SprinkleCtrl::OnPointerDown(engine::PointerEventData&) {
  _isMoved = true;
  onDown.Invoke();
}

void SprinkleCtrl::OnPointerUp(engine::PointerEventData&) {
  _isMoved = false;
  onUp.Invoke();
}

void SprinkleCtrl::Update() {
  if (_isMoved && !_requireMoved) timeSprinkle_ += engine::Time::deltaTime();
}

void SprinkleCtrl::OnPointerMove(engine::PointerEventData&) {
  if (_requireMoved) timeSprinkle_ += engine::Time::deltaTime();
  onMoved.Invoke();
}
