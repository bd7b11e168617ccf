/*
 * Times a screen's entry and exit with delayed calls. The entry also fades the alpha up from 0,
 * while the exit leaves the alpha alone.
 */
#include "game/ui/FadedPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

void FadedPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_canvasGroup", _canvasGroup);
  v.Field("_fadeDuration", _fadeDuration);
}

void FadedPanel::ShowIntro(std::function<void()> onCompleted) {
  gameObject().SetActive(true);
  if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
  if (_canvasGroup) {
    // Stops the fade of an earlier entry, so that two tweens do not write the same alpha.
    fade_.Kill();
    _canvasGroup->SetAlpha(0);
    fade_ = engine::UiTweens::Alpha(*_canvasGroup, 1, _fadeDuration);
  }
  // Runs beside the fade instead of hanging on its completion, so the callback comes even without
  // a canvas group.
  engine::Tweens::DelayedCall(
      _fadeDuration,
      [cb = std::move(onCompleted)] {
        if (cb) cb();
      },
      &gameObject());
}

void FadedPanel::ShowOuttro(std::function<void()> onCompleted) {
  engine::Ref<FadedPanel> self(this);
  engine::Tweens::DelayedCall(
      _fadeDuration,
      [self, cb = std::move(onCompleted)] {
        if (cb) cb();
        // The callback has already run and may have destroyed the panel, hence the test.
        if (self) self->gameObject().SetActive(false);
      },
      &gameObject());
}
