/*
 * Starts tweens on the component's own transform, or on a plain value, with the shared _time and
 * ease. Each operation builds a tween and hands it either to Configure, which leaves earlier
 * tweens running, or to Replace, which first kills the tween recorded in _id. There is a single
 * _id for all kinds of tween, so a replacing move also ends a rotation, scale or value tween that
 * was started through Replace.
 */
#include "game/core/QoBehaviour.h"

#include <string>

#include "engine/tween/Tweens.h"

namespace Qo {

void QoBehaviour::Fields(engine::FieldVisitor& v) {
  v.Field("_time", _time);
  // The ease is exchanged as its name, not its number. A name that does not parse leaves the
  // current ease in place and only warns.
  v.Property("ease", std::string(engine::EaseName(ease)), [this, &v](const std::string& name) {
    if (auto e = engine::ParseEase(name)) {
      ease = *e;
    } else {
      v.Warn("unknown ease '" + name + "'");
    }
  });
}

engine::Tween QoBehaviour::Configure(engine::Tween tween, Callback callbackOnComplete) {
  tween.SetEase(ease).SetTarget(this);
  // An empty callback is not installed, which is what the default argument {} amounts to.
  if (callbackOnComplete) tween.OnComplete(std::move(callbackOnComplete));
  return tween;
}

void QoBehaviour::Replace(engine::Tween tween, Callback callbackOnComplete) {
  // Must come before _id is overwritten, since the old tween's id is kept nowhere else.
  engine::Tweens::Kill(_id);
  // Configure gets a copy and its result is dropped, so this relies on engine::Tween being a
  // handle whose copies refer to the same tween.
  Configure(tween, std::move(callbackOnComplete));
  _id = tween.id();
}

// Leaves _id alone, so a later Replace does not stop this tween.
void QoBehaviour::MoveToPosition(engine::Vector3 p, Callback done) {
  Configure(engine::Tweens::Move(transform(), p, _time), std::move(done));
}
void QoBehaviour::MoveToPositionUpdate(engine::Vector3 p, Callback done) {
  Replace(engine::Tweens::Move(transform(), p, _time), std::move(done));
}
void QoBehaviour::MoveToLocalPosition(engine::Vector3 p, Callback done) {
  Configure(engine::Tweens::LocalMove(transform(), p, _time), std::move(done));
}
void QoBehaviour::MoveToLocalPositionUpdate(engine::Vector3 p, Callback done) {
  Replace(engine::Tweens::LocalMove(transform(), p, _time), std::move(done));
}
void QoBehaviour::ScalceTo(engine::Vector3 s, Callback done) {
  Configure(engine::Tweens::Scale(transform(), s, _time), std::move(done));
}
void QoBehaviour::ScalceUpdate(engine::Vector3 s, Callback done) {
  Replace(engine::Tweens::Scale(transform(), s, _time), std::move(done));
}
void QoBehaviour::RotateTo(engine::Vector3 a, Callback done) {
  Replace(engine::Tweens::Rotate(transform(), a, _time), std::move(done));
}
void QoBehaviour::RotateLocalTo(engine::Vector3 a, Callback done) {
  Replace(engine::Tweens::LocalRotate(transform(), a, _time), std::move(done));
}
void QoBehaviour::UpdateValue(float from, float to, std::function<void(float)> onUpdate, Callback done) {
  Replace(engine::Tweens::Value(from, to, _time, std::move(onUpdate)), std::move(done));
}
void QoBehaviour::UpdateValue(engine::Vector2 from, engine::Vector2 to, std::function<void(engine::Vector2)> onUpdate,
                              Callback done) {
  Replace(engine::Tweens::Value(from, to, _time, std::move(onUpdate)), std::move(done));
}
void QoBehaviour::UpdateValue(engine::Color from, engine::Color to, std::function<void(engine::Color)> onUpdate,
                              Callback done) {
  Replace(engine::Tweens::Value(from, to, _time, std::move(onUpdate)), std::move(done));
}

}  // namespace Qo
