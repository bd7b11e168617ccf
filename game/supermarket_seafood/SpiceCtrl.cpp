/*
 * Flies a spice along a fixed direction and then settles it with tweens. Start derives the
 * direction, StartFly records the launch point, and Update moves the rectangle each frame until
 * the flight is long enough. Land then starts the settling tweens, and the end of the position
 * tween starts the bob. Each tween has this game object as its target, so the one Kill in
 * ResetSpice ends them all.
 */
#include "game/supermarket_seafood/SpiceCtrl.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace {
float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void SpiceCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("spice", spice);
  v.Field("gravity", gravity);
  v.Field("angleDegrees", angleDegrees);
  v.Field("rotateDes", rotateDes);
  v.Field("endPoint", endPoint);
}

void SpiceCtrl::Start() {
  const float rad = angleDegrees * 3.14159265358979f / 180.0f;
  // Worked out once, so a later change to angleDegrees has no effect; 35 degrees gives about
  // (0.82, 0.57).
  direction = {std::cos(rad), std::sin(rad)};
  const float length = std::hypot(direction.x, direction.y);
  direction = length < 0.00001f ? engine::Vector2{0, 0} : engine::Vector2{direction.x / length, direction.y / length};
}

void SpiceCtrl::ResetSpice() {
  isFlying = false;
  // Killed before the pose is restored, or a running tween would write over the start place.
  engine::Tweens::Kill(&gameObject());
  gameObject().SetActive(true);
  if (!spice || !spice->RectTransform()) return;
  spice->RectTransform()->SetAnchoredPosition(spice->spiceStartPos);
  spice->RectTransform()->SetLocalEulerAngles(spice->spiceStartRotate);
}

void SpiceCtrl::StartFly() {
  if (!spice || !spice->RectTransform()) return;
  isFlying = true;
  velocity = 0;
  startPosition = spice->RectTransform()->anchoredPosition();
}

void SpiceCtrl::Update() {
  if (!isFlying || !spice || !spice->RectTransform()) return;
  engine::RectTransform& rect = *spice->RectTransform();
  const float dt = engine::Time::deltaTime();
  // Speed grows before the step: with gravity 2000 and dt 0.02 the first step is 0.8 units, the
  // next 1.6.
  velocity += dt * gravity;
  const engine::Vector2 at = rect.anchoredPosition();
  const engine::Vector2 next{at.x + dt * direction.x * velocity, at.y + dt * direction.y * velocity};
  // Only distance from the launch point counts, not direction; the step that would reach the limit
  // is not applied.
  if (Distance(startPosition, next) >= Distance(startPosition, endPoint)) {
    Land();
    return;
  }
  rect.SetAnchoredPosition(next);
}

void SpiceCtrl::Land() {
  isFlying = false;
  velocity = 0;
  if (spice->stoveRect) spice->RectTransform()->SetParent(spice->stoveRect.Get(), true);
  MoveToDestination();
}

void SpiceCtrl::MoveToDestination() {
  if (!spice || !spice->RectTransform()) return;
  engine::RectTransform& rect = *spice->RectTransform();
  engine::Tweens::LocalRotate(rect, rotateDes, 2.0f).SetEase(engine::Ease::OutQuint).SetTarget(&gameObject());
  // Without a destination the tween stays in place, yet still completes and starts the bob.
  const engine::Vector2 to = spice->destination ? spice->destination->anchoredPosition() : rect.anchoredPosition();
  engine::Ref<SpiceCtrl> self(this);
  engine::UiTweens::AnchorPos(rect, to, 2.0f)
      .SetEase(engine::Ease::OutCirc)
      .SetTarget(&gameObject())
      .OnComplete([self] {
        if (self) self->FloatEffect();
      });
}

void SpiceCtrl::FloatEffect() {
  if (!spice || !spice->RectTransform()) return;
  engine::RectTransform& rect = *spice->RectTransform();
  engine::UiTweens::AnchorPosY(rect, rect.anchoredPosition().y + 10, 1.5f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(&gameObject());
}
