/*
 * Moves the character by drag input, keeps the egg count and plays its animations. SetCanControl
 * gates the three drag handlers; a drag runs from the "run" animation through clamped moves back
 * to "idle". The count changes through AddEgg, DropEgg and ResetCount, which all refresh the text
 * by ShowCount.
 */
#include "game/events/CharacterBasketCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Screen.h"

void CharacterBasketCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_model", _model);
  v.Field("_eggCountTxt", _eggCountTxt);
  v.Field("_arrow", _arrow);
  v.Field("_basketBone", _basketBone);
  v.Field("_collectPoint", _collectPoint);
  v.Field("_moveTime", _moveTime);
  v.Field("_distanceToFlip", _distanceToFlip);
}

void CharacterBasketCtrl::Awake() {
  _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  // Half the width is the margin on both sides: a width of 200 on a 1080 wide screen allows x from
  // 100 to 980.
  const float half = _rectTransform ? _rectTransform->rect().width * 0.5f : 0.0f;
  _minPosX = half;
  _maxPosX = static_cast<float>(engine::Screen::width()) - half;
}

void CharacterBasketCtrl::OnEnable() { ResetCount(); }

void CharacterBasketCtrl::Update() {
  if (!_eggCountTxt || !_model || _basketBone.empty()) return;
  if (auto bone = _model->BoneWorldPosition(_basketBone)) _eggCountTxt->transform().SetPosition(*bone);
}

void CharacterBasketCtrl::SetCanControl(bool on) {
  _canControl = on;
  if (_arrow) _arrow->SetActive(on);
  if (_eggCountTxt) _eggCountTxt->gameObject().SetActive(on);
}

void CharacterBasketCtrl::OnBeginDrag(engine::PointerEventData&) {
  if (!_canControl) return;
  if (_arrow) {
    // Cancels the delayed call that OnEndDrag tied to the arrow; otherwise a hint due from the
    // previous drag could appear during this one.
    engine::Tweens::Kill(_arrow.Get());
    _arrow->SetActive(false);
  }
  PlayAnim("run", true);
}

void CharacterBasketCtrl::OnDrag(engine::PointerEventData& eventData) {
  if (!_canControl || engine::Time::timeScale() <= 0.0f) return;
  const float dx = eventData.delta.x;
  engine::Vector3 p = transform().position();
  // std::clamp needs its lower bound not above the upper one. A character wider than the screen
  // would break that, so the maximum is raised to the minimum and x stays pinned there.
  p.x = std::clamp(p.x + dx, _minPosX, std::max(_minPosX, _maxPosX));
  transform().SetPosition(p);
  // The threshold applies to one event's delta, not the whole drag: with the default 20, a delta
  // of 5 moves the character without turning it.
  if (dx != 0.0f && std::fabs(dx) > _distanceToFlip) Face(dx > 0.0f);
}

void CharacterBasketCtrl::OnEndDrag(engine::PointerEventData&) {
  if (!_canControl) return;
  if (_arrow) {
    engine::Ref<CharacterBasketCtrl> self(this);
    engine::Tweens::DelayedCall(
        ARROW_BACK_DELAY,
        [self] {
          if (self && self->_arrow && self->_canControl) self->_arrow->SetActive(true);
        },
        _arrow.Get());
  }
  PlayAnim("idle", true);
}

// Mirrors the model by its x scale, where -1 means right. The value is overwritten, so an x scale
// other than 1 or -1 would be lost.
void CharacterBasketCtrl::Face(bool right) {
  if (!_model) return;
  engine::Vector3 s = _model->transform().localScale();
  s.x = right ? -1.0f : 1.0f;
  _model->transform().SetLocalScale(s);
}

void CharacterBasketCtrl::AddEgg(int amount) {
  _currentEggCount += amount;
  // Listeners run before the text is refreshed; they can read the new count from CurrentEggCount.
  onEggChanged.Invoke();
  ShowCount();
}

void CharacterBasketCtrl::DropEgg(int amount) {
  _currentEggCount = std::max(_currentEggCount - amount, 0);
  onEggChanged.Invoke();
  ShowCount();
}

void CharacterBasketCtrl::ResetCount() {
  _currentEggCount = 0;
  ShowCount();
}

void CharacterBasketCtrl::ShowCount() {
  if (_eggCountTxt) _eggCountTxt->SetText(std::to_string(_currentEggCount));
}

void CharacterBasketCtrl::MoveToOrigin() {
  if (!_rectTransform) return;
  const float x = _rectTransform->anchoredPosition().x;
  if (x == 0.0f) return;
  Face(x < 0.0f);  // left of the origin: face right
  // Stops a walk still in progress, so that two tweens do not drive the same x position.
  move_.Kill();
  move_ = engine::UiTweens::AnchorPosX(*_rectTransform, 0.0f, _moveTime).SetEase(engine::Ease::OutCubic);
}

void CharacterBasketCtrl::PlayAnim(const std::string& animName, bool loop, std::function<void()> onComplete) {
  engine::AnimationState* state = _model ? _model->animationState() : nullptr;
  if (!state) {
    // Without an animation to wait for, the callback runs at once, so a caller's sequence still
    // continues.
    if (onComplete) onComplete();
    return;
  }
  engine::TrackEntryPtr entry = state->SetAnimation(0, animName, loop);
  if (onComplete && entry) {
    auto once = std::make_shared<std::function<void()>>(std::move(onComplete));
    entry->Complete.Add([once](engine::TrackEntry*) {
      if (!*once) return;
      // A looping animation completes once per pass, so the callback is taken out of the shared
      // holder before it is called and later passes find it empty.
      auto call = std::move(*once);
      *once = nullptr;
      call();
    });
  }
}
