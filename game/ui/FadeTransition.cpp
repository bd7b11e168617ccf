/*
 * Chains two alpha tweens on one canvas group, with the swap callback between them. The second
 * fade is started from the completion of the first, and the object is deactivated from the
 * completion of the second.
 */
#include "game/ui/FadeTransition.h"

#include "engine/tween/Tweens.h"

namespace {
engine::Tween FadeTo(engine::CanvasGroup& group, float to, float duration) {
  // The reference is tested at every use because the group may be destroyed while the tween runs;
  // the getter then reads 0.
  engine::Ref<engine::CanvasGroup> g(&group);
  return engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                            [g](float a) {
                              if (g) g->SetAlpha(a);
                            },
                            to, duration)
      .SetTarget(&group.gameObject());
}
}  // namespace

void FadeTransition::Fields(engine::FieldVisitor& v) {
  v.Field("_canvasGroup", _canvasGroup);
  v.Field("_transitionTime", _transitionTime);
}

void FadeTransition::Transition(std::function<void()> callOnSwap) {
  gameObject().SetActive(true);
  engine::Ref<FadeTransition> self(this);
  engine::CanvasGroup* group = _canvasGroup.Get();
  // Without a group there is nothing to fade, but the swap still runs, at once, so the caller's
  // change is not lost.
  if (!group) {
    if (callOnSwap) callOnSwap();
    gameObject().SetActive(false);
    return;
  }
  // The default 1.5 seconds gives 0.75 for each fade, with the swap at 0.75.
  const float half = _transitionTime / 2.0f;
  group->SetAlpha(0.0f);
  FadeTo(*group, 1.0f, half).OnComplete([self, callOnSwap, half] {
    if (callOnSwap) callOnSwap();
    // Tested after the callback, since the swap itself may destroy this object or its group.
    if (!self || !self->_canvasGroup) return;
    FadeTo(*self->_canvasGroup, 0.0f, half).OnComplete([self] {
      if (self) self->gameObject().SetActive(false);
    });
  });
}
