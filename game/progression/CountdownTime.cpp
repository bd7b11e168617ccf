/*
 * Runs at most one counting coroutine per component: a start cancels the one before it, and the
 * coroutine alone advances currentTime, draws the bar and reports the timeout.
 */
#include "game/progression/CountdownTime.h"

#include "engine/core/Time.h"

void CountdownTime::Fields(engine::FieldVisitor& v) {
  v.Field("line", line);
  v.Field("curve", curve);
}

void CountdownTime::StartCountdownTime(std::function<void()> onTimeout) {
  StopCountdownTime();
  routine_ = StartCoroutine(Count(this, std::move(onTimeout)));
}

void CountdownTime::StopCountdownTime() {
  if (routine_.IsRunning()) StopCoroutine(routine_);
  routine_ = {};
}

engine::Routine CountdownTime::Count(CountdownTime* self, std::function<void()> onTimeout) {
  self->currentTime = 0;
  if (self->line) self->line->SetFillAmount(self->curve.Evaluate(1.0f));
  while (true) {
    co_await engine::WaitForEndOfFrame{};
    // Tested before the add, so the frame that passes 6 s still draws the bar and the callback
    // waits one more frame; at 6.03 s the curve is asked for -0.005.
    if (self->currentTime >= kDuration) break;
    self->currentTime += engine::Time::deltaTime();
    if (self->line) self->line->SetFillAmount(self->curve.Evaluate(1.0f - self->currentTime / kDuration));
  }
  if (onTimeout) onTimeout();
}
