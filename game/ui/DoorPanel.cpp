/*
 * Moves two door halves between mirrored x positions to cover and uncover the screen. Awake
 * measures the half widths that Slide uses as end points, so it has to run before the first slide.
 * ShowDoor snaps the doors shut and keeps the callback; a tap runs that callback and starts the
 * opening.
 */
#include "game/ui/DoorPanel.h"

#include "engine/tween/Tweens.h"

void DoorPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_tapOpenBtn", _tapOpenBtn);
  v.Field("_leftDoor", _leftDoor);
  v.Field("_rightDoor", _rightDoor);
  v.Field("_time", _time);
  v.Field("_openEase", _openEase);
  v.Field("_closeEase", _closeEase);
}

void DoorPanel::Awake() {
  if (_leftDoor) _xLeftOrigin = _leftDoor->rect().width / 2.0f;
  if (_rightDoor) _xRightOrigin = _rightDoor->rect().width / 2.0f;
  if (_tapOpenBtn) {
    engine::BindClick(_tapOpenBtn, this, &DoorPanel::OnTap);
  }
}

void DoorPanel::ShowDoor(std::function<void()> onOpen) {
  gameObject().SetActive(true);
  _onOpen = std::move(onOpen);
  if (_tapOpenBtn) _tapOpenBtn->gameObject().SetActive(true);
  CloseDoor(false);
}

void DoorPanel::OnTap() {
  // The doors are still closed at this point, so what the callback changes happens behind them.
  if (_onOpen) _onOpen();
  if (_tapOpenBtn) _tapOpenBtn->gameObject().SetActive(false);
  OpenDoor(true);
}

void DoorPanel::OpenDoor(bool playAnim) { Slide(true, playAnim); }

void DoorPanel::CloseDoor(bool playAnim) { Slide(false, playAnim); }

void DoorPanel::Slide(bool open, bool playAnim) {
  gameObject().SetActive(true);
  // The tweens below have this object as their target, so this stops an unfinished slide. A
  // leftover opening would otherwise work against the new motion and deactivate the panel at its
  // end.
  engine::Tweens::Kill(&gameObject());
  // With a left half 540 wide the origin is 270: opening runs x from 270 to -270 and closing from
  // -270 to 270. The right half mirrors this.
  const float leftFrom = open ? _xLeftOrigin : -_xLeftOrigin;
  const float rightFrom = open ? -_xRightOrigin : _xRightOrigin;
  const engine::Ease ease = open ? _openEase : _closeEase;
  engine::Ref<DoorPanel> self(this);
  auto move = [&](const engine::Ref<engine::RectTransform>& door, float from, bool isRight) {
    if (!door) return;
    const float y = door->anchoredPosition().y;
    if (!playAnim) {
      // The half jumps straight to its end position. No tween is made, so the panel stays active
      // even after opening this way.
      door->SetAnchoredPosition({-from, y});
      return;
    }
    door->SetAnchoredPosition({from, y});
    engine::Ref<engine::RectTransform> d = door;
    engine::Tween tween = engine::Tweens::Value(from, -from, _time,
                                                [d, y](float x) {
                                                  if (d) d->SetAnchoredPosition({x, y});
                                                })
                              .SetEase(ease)
                              .SetTarget(&gameObject());
    // Only the right half carries the completion, so the panel is deactivated once rather than by
    // both halves.
    if (open && isRight)
      tween.OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
      });
  };
  move(_leftDoor, leftFrom, false);
  move(_rightDoor, rightFrom, true);
}
