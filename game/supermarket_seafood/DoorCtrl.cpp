/*
 * Slides two door leaves between mirrored positions. OpenDoor and CloseDoor differ only in the
 * signs and the ease they pass to Move, which either places the leaves at once or animates them.
 * The distances come from Awake and are 0 until it has run, so it must come before the first move.
 */
#include "game/supermarket_seafood/DoorCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

void DoorCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_leftDoor", _leftDoor);
  v.Field("_rightDoor", _rightDoor);
  v.Field("_time", _time);
  v.Field("_openEase", _openEase);
}

void DoorCtrl::Awake() {
  if (_leftDoor) _xLeftOrigin = _leftDoor->rect().width / 2;
  if (_rightDoor) _xRightOrigin = _rightDoor->rect().width / 2;
}

// With leaves 400 wide, each origin is 200: opening sends the left leaf to -200 and the right to
// 200, and closing swaps the signs.
void DoorCtrl::OpenDoor(bool playAnim) { Move(-_xLeftOrigin, _xRightOrigin, playAnim, _openEase); }

void DoorCtrl::CloseDoor(bool playAnim) { Move(_xLeftOrigin, -_xRightOrigin, playAnim, engine::Ease::OutQuad); }

void DoorCtrl::Move(float leftX, float rightX, bool playAnim, engine::Ease ease) {
  gameObject().SetActive(true);
  engine::Tweens::Kill(&gameObject());
  if (!_leftDoor || !_rightDoor) return;
  // Without animation the object stays active; only the end of an animated move hides it.
  if (!playAnim) {
    _leftDoor->SetAnchoredPosition({leftX, _leftDoor->anchoredPosition().y});
    _rightDoor->SetAnchoredPosition({rightX, _rightDoor->anchoredPosition().y});
    return;
  }
  // The leaves first jump to the opposite end, so an animated move covers the full distance
  // wherever an interrupted one left them.
  _leftDoor->SetAnchoredPosition({-leftX, _leftDoor->anchoredPosition().y});
  _rightDoor->SetAnchoredPosition({-rightX, _rightDoor->anchoredPosition().y});
  engine::UiTweens::AnchorPosX(*_leftDoor, leftX, _time).SetEase(ease).SetTarget(&gameObject());
  engine::Ref<DoorCtrl> self(this);
  engine::UiTweens::AnchorPosX(*_rightDoor, rightX, _time).SetEase(ease).SetTarget(&gameObject()).OnComplete([self] {
    if (self) self->gameObject().SetActive(false);
  });
}
