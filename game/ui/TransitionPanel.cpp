/*
 * Runs the cover as two chained overlay fades beside one slide of the strip. The swap callback
 * runs between the fades; the end of the second runs the completion callback and deactivates the
 * panel. Awake records the strip's two end positions, and each transition puts the strip back at
 * the first.
 */
#include "game/ui/TransitionPanel.h"

#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"

namespace {
// The lambdas hold a checked reference because the group may be destroyed during the fade. The
// tween's target is the group's own object.
engine::Tween FadeTo(engine::CanvasGroup& group, float to, float duration) {
  engine::Ref<engine::CanvasGroup> g(&group);
  return engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                            [g](float a) {
                              if (g) g->SetAlpha(a);
                            },
                            to, duration)
      .SetTarget(&group.gameObject());
}
}  // namespace

void TransitionPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_overlay", _overlay);
  v.Field("_transition", _transition);
  v.Field("_sound", _sound);
  v.Field("_transitionTime", _transitionTime);
}

void TransitionPanel::Awake() {
  if (_transition) {
    _originTranPos = _transition->anchoredPosition();
    // A strip placed at (-1200, 50) slides to (1200, -50).
    _toTransPos = {-_originTranPos.x, -_originTranPos.y};
  }
}

void TransitionPanel::OnDisable() {
  engine::Tweens::Kill(&gameObject());
  // The fades target the overlay's object rather than the panel's, so they need their own kill.
  if (_overlay) engine::Tweens::Kill(&_overlay->gameObject());
}

void TransitionPanel::Transition(std::function<void()> callOnSwap, std::function<void()> callOnCompleted) {
  gameObject().SetActive(true);
  if (_sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(_sound);
  }
  // With a time of 1 second each fade takes 0.5, while the strip slides for the whole second.
  const float half = _transitionTime / 2.0f;
  engine::Ref<TransitionPanel> self(this);
  if (_transition) {
    _transition->SetAnchoredPosition(_originTranPos);
    engine::Ref<engine::RectTransform> strip = _transition;
    engine::Tweens::Value(_originTranPos, _toTransPos, _transitionTime, [strip](engine::Vector2 p) {
      if (strip) strip->SetAnchoredPosition(p);
    }).SetTarget(&gameObject());
  }
  auto finish = [self, callOnCompleted] {
    if (callOnCompleted) callOnCompleted();
    // The completion callback may destroy the panel, so the reference is checked after it has run.
    if (self) self->gameObject().SetActive(false);
  };
  engine::CanvasGroup* overlay = _overlay.Get();
  // With no fade to wait for, both callbacks run before Transition returns, and the deactivation
  // also ends the strip's slide.
  if (!overlay) {
    if (callOnSwap) callOnSwap();
    finish();
    return;
  }
  overlay->SetAlpha(0.0f);
  FadeTo(*overlay, 1.0f, half).OnComplete([self, callOnSwap, finish, half] {
    if (callOnSwap) callOnSwap();
    // The swap may destroy the panel or its overlay; the second fade is then not started and
    // callOnCompleted does not run.
    if (!self || !self->_overlay) return;
    FadeTo(*self->_overlay, 0.0f, half).OnComplete(finish);
  });
}
