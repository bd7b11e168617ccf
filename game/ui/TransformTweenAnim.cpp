/*
 * Turns the configured type, values, duration, ease and loops into one tween. PlayAnim runs
 * towards _toValue and Revert runs back to _fromValue, except for endless (-1) and LocalRotate
 * animations, which Revert leaves alone. Both use anchored positions for moves when the object has
 * a rect transform. Disabling the object kills the tweens that target it.
 */
#include "game/ui/TransformTweenAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using engine::Tween;
using engine::Tweens;
using engine::Vector3;

void TransformTweenAnim::Fields(engine::FieldVisitor& v) {
  v.Field("_type", _type);
  v.Field("_ease", _ease);
  v.Field("_loopType", _loopType);
  v.Field("_loopCount", _loopCount);
  v.Field("_duration", _duration);
  v.Field("_playOnActive", _playOnActive);
  v.Field("_fromValue", _fromValue);
  v.Field("_toValue", _toValue);
}

void TransformTweenAnim::Awake() { _rectTransform = transform().AsRectTransform(); }

void TransformTweenAnim::OnEnable() {
  if (_playOnActive) PlayAnim();
}

void TransformTweenAnim::OnDisable() { Tweens::Kill(&gameObject()); }

// Callers must have checked _rectTransform, which is used here without a test. The start position
// is set at once and z is dropped. The setter holds its own reference, so a step after the rect is
// gone does nothing.
Tween TransformTweenAnim::AnchoredTween(Vector3 from, Vector3 to) {
  engine::Ref<engine::RectTransform> rect = _rectTransform;
  rect->SetAnchoredPosition({from.x, from.y});
  return Tweens::Value(from, to, _duration,
                       [rect](Vector3 p) {
                         if (rect) rect->SetAnchoredPosition({p.x, p.y});
                       })
      .SetTarget(&gameObject());
}

void TransformTweenAnim::ApplyLoops(Tween& tween) const {
  // _loopType matters only for -1: there Pingpong gives Yoyo and Clamp gives Restart. A count of 3
  // passes 3 with Restart, whatever the loop type.
  if (_loopCount != -1) {
    tween.SetLoops(_loopCount, engine::LoopType::Restart);
  } else {
    tween.SetLoops(-1, _loopType == LoopType::Pingpong ? engine::LoopType::Yoyo : engine::LoopType::Restart);
  }
}

void TransformTweenAnim::PlayAnim() {
  engine::Transform& t = transform();
  Tween tween;
  switch (_type) {
    case TweenType::Scale:
      t.SetLocalScale(_fromValue);
      tween = Tweens::Scale(t, _toValue, _duration);
      break;
    case TweenType::Move:
    case TweenType::LocalMove:
      // On a rect transform Move and LocalMove are the same, since both tween the anchored
      // position.
      if (_rectTransform) {
        tween = AnchoredTween(_fromValue, _toValue);
      } else if (_type == TweenType::Move) {
        t.SetPosition(_fromValue);
        tween = Tweens::Move(t, _toValue, _duration);
      } else {
        t.SetLocalPosition(_fromValue);
        tween = Tweens::LocalMove(t, _toValue, _duration);
      }
      break;
    case TweenType::Rotate: {
      engine::Ref<TransformTweenAnim> self(this);
      // The Euler angles are interpolated as plain numbers, so a turn can exceed half a circle:
      // with linear ease, z from 0 to 360 is at 180 halfway and makes a full turn.
      tween = Tweens::Value(_fromValue, _toValue, _duration, [self](Vector3 e) {
                if (self) self->transform().SetEulerAngles(e);
              }).SetTarget(&gameObject());
      break;
    }
    // The target is relative to the angles at the moment of the call, and _fromValue is not used:
    // a present z of 30 with a _toValue of 90 gives a target of 120.
    case TweenType::LocalRotate: tween = Tweens::Rotate(t, t.localEulerAngles() + _toValue, _duration); break;
  }
  tween.SetEase(_ease);
  ApplyLoops(tween);
}

void TransformTweenAnim::Revert() {
  if (_loopCount == -1) return;
  engine::Transform& t = transform();
  switch (_type) {
    case TweenType::Scale:
      t.SetLocalScale(_toValue);
      Tweens::Scale(t, _fromValue, _duration).SetEase(_ease).SetLoops(_loopCount);
      break;
    case TweenType::Move:
    case TweenType::LocalMove:
      if (_rectTransform) {
        AnchoredTween(_toValue, _fromValue).SetEase(_ease).SetLoops(_loopCount);
      } else if (_type == TweenType::Move) {
        t.SetPosition(_toValue);
        Tweens::Move(t, _fromValue, _duration).SetEase(_ease);
      } else {
        t.SetLocalPosition(_toValue);
        Tweens::LocalMove(t, _fromValue, _duration).SetEase(_ease);
      }
      break;
    case TweenType::Rotate:
      t.SetEulerAngles(_toValue);
      Tweens::Rotate(t, _fromValue, _duration).SetEase(_ease);
      break;
    // The angles from which PlayAnim started are not stored, so there is no start value to return
    // to.
    case TweenType::LocalRotate: break;
  }
}
