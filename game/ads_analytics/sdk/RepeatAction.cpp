// The repeating jobs.
#include "game/ads_analytics/sdk/RepeatAction.h"

#include "game/ads_analytics/sdk/ZTime.h"

namespace Zelmar::ZelmarCore {

// Repeats one wrapped operation through the job queue until it is cancelled. Invoke puts the job
// back after each run, and CanInvoke holds it there until its due time.
RepeatAction::RepeatAction(std::function<void()> operation, int64_t periodMs)
    : EndAction(std::make_shared<UnitAction>(std::move(operation))),
      invokableTime_(ZTime::CurrentTimeMillis()),
      periodMs_(periodMs) {}

bool RepeatAction::CanInvoke() const {
  return !cancel_ && ZTime::CurrentTimeMillis() >= invokableTime_ && base_->CanInvoke();
}

void RepeatAction::Invoke() {
  if (cancel_) return;
  base_->Invoke();
  invokableTime_ = ZTime::CurrentTimeMillis() + periodMs_;
  if (!cancel_) Schedule();
}

void RepeatAction::Cancel() {
  // The flag stops a run in progress from rescheduling, as that job is no longer in the queue; the
  // base call removes a waiting one.
  cancel_ = true;
  ZAction::Cancel();
}

// With a 15 s period, a 4 s operation begun at 0 is due again at 15 s, where RepeatAction would
// give 19 s.
void ScheduleAction::Invoke() {
  if (cancel_) return;
  invokableTime_ = ZTime::CurrentTimeMillis() + periodMs_;
  base_->Invoke();
  if (!cancel_) Schedule();
}

}  // namespace Zelmar::ZelmarCore
