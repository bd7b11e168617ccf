/*
 * Switches a screen on before its intro and off after its outro, with one lazily built UIAnimCtrl
 * serving both directions.
 */
#include "game/ui/AnimatedPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

UIAnimCtrl& AnimatedPanel::AnimCtrl() {
  if (!animCtrl_) animCtrl_ = std::make_unique<UIAnimCtrl>(GetComponentsInChildren<UIAnim>(true));
  return *animCtrl_;
}

void AnimatedPanel::ShowIntro(std::function<void()> onCompleted) {
  gameObject().SetActive(true);
  AnimCtrl().PlayIntro([cb = std::move(onCompleted)] {
    if (cb) cb();
  });
}

void AnimatedPanel::ShowOuttro(std::function<void()> onCompleted) {
  engine::Ref<AnimatedPanel> self(this);
  AnimCtrl().PlayOutro([self, cb = std::move(onCompleted)] {
    if (cb) cb();
    // Checked only after cb has run, since cb may have destroyed the panel.
    if (self) self->gameObject().SetActive(false);
  });
}
