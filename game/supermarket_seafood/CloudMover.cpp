/*
 * Loops a drift in which the cloud moves and fades over the same duration; the end of the move
 * restores place and alpha and starts the next round.
 */
#include "game/supermarket_seafood/CloudMover.h"

#include "engine/tween/UiTweens.h"

void CloudMover::Fields(engine::FieldVisitor& v) {
  v.Field("cloudTransform", cloudTransform);
  v.Field("cloudCanvasGroup", cloudCanvasGroup);
  v.Field("moveDistance", moveDistance);
  v.Field("moveDuration", moveDuration);
}

void CloudMover::Start() {
  if (!cloudTransform) return;
  // Recorded once, before the first drift, so each round returns to the same place and no error
  // builds up.
  initialPosition = cloudTransform->anchoredPosition();
  StartMoving();
}

void CloudMover::StartMoving() {
  // Completion starts the next drift, so a duration of zero or less is refused rather than looping
  // without a pause.
  if (!cloudTransform || moveDuration <= 0) return;
  engine::Ref<CloudMover> self(this);
  engine::UiTweens::AnchorPosX(*cloudTransform, cloudTransform->anchoredPosition().x - moveDistance, moveDuration)
      .SetTarget(&gameObject())
      .OnComplete([self] {
        if (!self || !self->cloudTransform) return;
        self->cloudTransform->SetAnchoredPosition(self->initialPosition);
        if (self->cloudCanvasGroup) self->cloudCanvasGroup->SetAlpha(1);
        self->StartMoving();
      });
  if (cloudCanvasGroup) engine::UiTweens::Alpha(*cloudCanvasGroup, 0.0f, moveDuration).SetTarget(&gameObject());
}
