/*
 * Repeats a tween sequence on the button from a coroutine. OnEnable resets the scale and starts a
 * one-shot routine that, at the end of the frame, launches Cycle and parks the shine at _fromX.
 * Cycle does not await its sequence: it waits for a computed time instead, so the tween lengths
 * and that sum must change together.
 */
#include "game/ui/ShinnyButton.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void ShinnyButton::Fields(engine::FieldVisitor& v) {
  v.Field("_shinny", _shinny);
  v.Field("_ignoreTimeScale", _ignoreTimeScale);
  v.Field("_toScale", _toScale);
  v.Field("_fromScale", _fromScale);
  v.Field("_timeScale", _timeScale);
  v.Field("_scaleEase", _scaleEase);
  v.Field("_timeMove", _timeMove);
  v.Field("_fromX", _fromX);
  v.Field("_toX", _toX);
  v.Field("_moveEase", _moveEase);
  v.Field("_minDelay", _minDelay);
  v.Field("_maxDelay", _maxDelay);
}

void ShinnyButton::Awake() { _btn = GetComponent<engine::Button>(); }

void ShinnyButton::OnEnable() {
  transform().SetLocalScale(engine::Vector3{1, 1, 1} * _fromScale);
  StartCoroutine(StartAtEndOfFrame(this));
}

void ShinnyButton::OnDisable() { StopCoroutine(_coroutine); }

void ShinnyButton::SetShineX(float x) {
  if (_shinny) _shinny->rectTransform()->SetAnchoredPosition({x, 0});
}

engine::Routine ShinnyButton::StartAtEndOfFrame(ShinnyButton* self) {
  co_await engine::WaitForEndOfFrame{};
  self->_coroutine = self->StartCoroutine(Cycle(self));
  self->SetShineX(self->_fromX);
}

engine::Routine ShinnyButton::Cycle(ShinnyButton* self) {
  while (true) {
    if (self->_btn && self->_btn->interactable()) {
      const bool unscaled = self->_ignoreTimeScale;
      // The sweep can still run after OnDisable, so its callback checks a Ref instead of using
      // self directly.
      engine::Ref<ShinnyButton> ref(self);
      auto seq = engine::Tweens::NewSequence();
      seq.Append(engine::Tweens::Scale(self->transform(), engine::Vector3{1, 1, 1} * self->_toScale, self->_timeScale)
                     .SetEase(self->_scaleEase));
      if (self->_shinny) {
        const float from = self->_fromX;
        seq.Append(engine::Tweens::Value(from, self->_toX, self->_timeMove, [ref](float x) {
                     if (ref) ref->SetShineX(x);
                   }).SetEase(self->_moveEase));
      } else {
        // Keeps the gap between growing and shrinking the same length when there is no shine
        // image.
        seq.AppendInterval(self->_timeMove);
      }
      seq.Append(engine::Tweens::Scale(self->transform(), engine::Vector3{1, 1, 1} * self->_fromScale, self->_timeScale)
                     .SetEase(self->_scaleEase));
      seq.SetUpdate(unscaled);
    }
    const float rest = engine::Random::Range(self->_minDelay, self->_maxDelay);
    // With the defaults the sequence takes 0.7 + 1.2 + 0.7 = 2.6 seconds and the rest is 1.5, so
    // cycles start about 4.1 seconds apart. A non-interactable button waits as long before it is
    // checked again.
    const float wait = self->_timeMove + 2.0f * self->_timeScale + rest;
    // The wait must use the same clock as the sequence, or a changed time scale would make cycles
    // overlap or drift apart.
    if (self->_ignoreTimeScale) {
      co_await engine::WaitForSecondsRealtime{wait};
    } else {
      co_await engine::WaitForSeconds{wait};
    }
  }
}
