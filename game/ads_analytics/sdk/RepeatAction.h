// RepeatAction: runs an operation again and again, the next run due one period after the end of
// the previous one (due at once the first time). ScheduleAction computes the next time before
// running instead.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "game/ads_analytics/sdk/ChainAction.h"

namespace Zelmar::ZelmarCore {

class RepeatAction : public EndAction {
 public:
  RepeatAction(std::function<void()> operation, int64_t periodMs);
  bool CanInvoke() const override;
  void Invoke() override;  // runs (unless cancelled), then reschedules even after a throw
  void Cancel() override;  // no further run; leaves the queue
  int64_t invokableTime() const { return invokableTime_.load(); }

 protected:
  std::atomic<int64_t> invokableTime_;
  std::atomic<bool> cancel_{false};
  int64_t periodMs_;
};

class ScheduleAction : public RepeatAction {
 public:
  using RepeatAction::RepeatAction;
  void Invoke() override;
};

}  // namespace Zelmar::ZelmarCore
