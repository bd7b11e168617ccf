/*
 * Drives the scale from a coroutine that AnimTextNow stops and restarts, so two pulses never
 * compete for the same transform.
 */
#include "game/ui/AnimText.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void AnimText::Fields(engine::FieldVisitor& v) {
  v.Field("curve", curve);
  v.Field("timeAnim", timeAnim);
}

void AnimText::AnimTextNow() {
  StopCoroutine(pulse_);
  pulse_ = StartCoroutine(Pulse(this));
}

engine::Routine AnimText::Pulse(AnimText* self) {
  float t = 0.0f;
  while (t < self->timeAnim) {
    t += engine::Time::deltaTime();
    float s = 1.0f + self->curve.Evaluate(t);
    self->transform().SetLocalScale({s, s, s});
    co_await engine::WaitForEndOfFrame{};
  }
  // The last curve value need not be 0, so the normal scale is set explicitly.
  self->transform().SetLocalScale({1, 1, 1});
}
