/*
 * Applies the start scale on enabling, waits out the delay, then scales to the end value;
 * disabling kills whatever is pending.
 */
#include "game/ui/TweenScale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void TweenScale::Fields(engine::FieldVisitor& v) {
  v.Field("_startScale", _startScale);
  v.Field("_toScale", _toScale);
  v.Field("_time", _time);
  v.Field("_delayShow", _delayShow);
  v.Field("_easeType", _easeType);
  v.Field("_playOnEnable", _playOnEnable);
}

void TweenScale::OnEnable() {
  if (!_playOnEnable) return;
  // Set before the delay, so the object does not wait at its previous scale.
  transform().SetLocalScale(_startScale);
  engine::Ref<TweenScale> self(this);
  // The game object is passed as the target so that OnDisable can also cancel the call while it is
  // still waiting.
  engine::Tweens::DelayedCall(
      _delayShow,
      [self] {
        if (!self) return;
        engine::Tweens::Scale(self->transform(), self->_toScale, self->_time).SetEase(self->_easeType);
      },
      &gameObject());
}

void TweenScale::OnDisable() { engine::Tweens::Kill(&gameObject()); }
