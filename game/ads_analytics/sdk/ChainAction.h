// Jobs that wrap another job: ChainAction and EndAction forward to their base job; DelayAction
// waits a delay, WaitInit waits for a successful SDK start, MainThreadAction runs its base job
// on the main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "game/ads_analytics/sdk/ZAction.h"

namespace Zelmar::ZelmarCore {

class ChainAction : public ZAction {
 public:
  explicit ChainAction(std::shared_ptr<IZAction> base) : base_(std::move(base)) {}
  void Invoke() override { base_->Invoke(); }
  bool Done() const override { return base_->Done(); }
  std::exception_ptr Exception() const override { return base_->Exception(); }
  bool CanInvoke() const override { return base_->CanInvoke(); }
  void Cancel() override {
    base_->Cancel();
    ZAction::Cancel();
  }
  const std::shared_ptr<IZAction>& base() const { return base_; }

 protected:
  std::shared_ptr<IZAction> base_;
};

// The base of the timed jobs.
class EndAction : public ChainAction {
 public:
  using ChainAction::ChainAction;
};

class DelayAction : public ChainAction {
 public:
  DelayAction(std::shared_ptr<IZAction> base, int64_t delayMs);
  bool CanInvoke() const override;  // once createTime + delay has passed

 private:
  int64_t dueMs_;
};

class WaitInit : public ChainAction {
 public:
  using ChainAction::ChainAction;
  bool CanInvoke() const override;  // only while the SDK start has succeeded
};

class MainThreadAction : public ChainAction {
 public:
  using ChainAction::ChainAction;
  void Invoke() override;  // inline on the main thread, else queued for the main-thread pump
};

}  // namespace Zelmar::ZelmarCore
