/*
 * Animates a fridge front. Each time it is shown, OnEnable closes the doors, makes the button
 * tappable and starts the light sweep, which reschedules itself until OnDisable stops it. A tap
 * runs Open, which turns the button off and slides the doors apart. The button's interactable flag
 * doubles as the open state that IsOpen reads.
 */
#include "game/supermarket_seafood/FridgeCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/ui/TransformTweenAnim.h"

void FridgeCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_lightLeft", _lightLeft);
  v.Field("_lightRight", _lightRight);
  v.Field("_interactBtn", _interactBtn);
  v.Field("_leftDoor", _leftDoor);
  v.Field("_rightDoor", _rightDoor);
  v.Field("_moveDistance", _moveDistance);
  v.Field("_timeDoor", _timeDoor);
  v.Field("_delayShinny", _delayShinny);
  v.Field("_timeMove", _timeMove);
  v.Field("_fromX", _fromX);
  v.Field("_toX", _toX);
  v.Field("_moveEase", _moveEase);
}

// The streaks' resting places are recorded here, before a sweep moves them; Shine adds its offset
// to these, so repeated sweeps do not drift.
void FridgeCtrl::Awake() {
  if (_lightLeft) {
    const engine::Vector3 p = _lightLeft->transform().localPosition();
    _originLeft = {p.x, p.y};
  }
  if (_lightRight) {
    const engine::Vector3 p = _lightRight->transform().localPosition();
    _originRight = {p.x, p.y};
  }
  if (_interactBtn) _interactBtn->onClick.Add(this, [this] { Open(); });
}

void FridgeCtrl::SetDoorIdle(bool on) {
  for (engine::Image* door : {_leftDoor.Get(), _rightDoor.Get()})
    if (door)
      if (auto* idle = door->GetComponent<TransformTweenAnim>()) idle->SetEnabled(on);
}

void FridgeCtrl::OnEnable() {
  Shine();
  if (_interactBtn) {
    if (auto* image = _interactBtn->GetComponent<engine::Image>()) image->SetRaycastTarget(true);
    _interactBtn->SetInteractable(true);
  }
  // Local x 0 is the closed position, from which Open moves each door outward by _moveDistance.
  for (engine::Image* door : {_leftDoor.Get(), _rightDoor.Get()})
    if (door) door->transform().SetLocalPosition({0, 0, 0});
  SetDoorIdle(true);
}

void FridgeCtrl::OnDisable() {
  shine_.Kill();
  // Drops the scheduled sweep too; otherwise showing the fridge again would start a second chain
  // beside the old one.
  CancelInvoke();
}

void FridgeCtrl::Open() {
  if (_interactBtn) {
    if (auto* image = _interactBtn->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    _interactBtn->SetInteractable(false);
  }
  SetDoorIdle(false);
  if (_leftDoor)
    engine::Tweens::LocalMoveX(_leftDoor->transform(), -_moveDistance, _timeDoor).SetTarget(_leftDoor.Get());
  if (_rightDoor)
    engine::Tweens::LocalMoveX(_rightDoor->transform(), _moveDistance, _timeDoor).SetTarget(_rightDoor.Get());
}

void FridgeCtrl::Close() {
  if (_leftDoor) engine::Tweens::LocalMoveX(_leftDoor->transform(), 0, _timeDoor).SetTarget(_leftDoor.Get());
  if (_rightDoor) engine::Tweens::LocalMoveX(_rightDoor->transform(), 0, _timeDoor).SetTarget(_rightDoor.Get());
}

// One sweep now, the next _delayShinny after this one started, whatever the sweep's length.
void FridgeCtrl::Shine() {
  shine_.Kill();
  engine::Ref<FridgeCtrl> self(this);
  // One value drives both streaks in mirror image. With both origins at x = 100, the left goes
  // from 600 to -400 while the right goes from -400 to 600.
  shine_ = engine::Tweens::Value(_fromX, _toX, _timeMove, [self](float v) {
             if (!self) return;
             if (self->_lightLeft)
               self->_lightLeft->transform().SetLocalPosition({self->_originLeft.x + v, self->_originLeft.y, 0});
             if (self->_lightRight)
               self->_lightRight->transform().SetLocalPosition({self->_originRight.x - v, self->_originRight.y, 0});
           }).SetEase(_moveEase);
  // With the default values a 1.2 s sweep is followed by a 3.8 s pause. A delay shorter than the
  // sweep would cut it off, as the next call kills it first.
  Invoke([this] { Shine(); }, _delayShinny);
}
