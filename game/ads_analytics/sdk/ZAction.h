// ZAction: the job queue and its pump (one job started per frame on the thread pool), and the
// basic jobs: StartAction (always ready), UnitAction (one operation) and UnitActionT<T> (with a
// result).
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "game/ads_analytics/sdk/IZAction.h"

namespace Zelmar::ZelmarCore {

class ZAction : public IZAction {
 public:
  void Schedule() override;
  void Cancel() override;
  std::exception_ptr Exception() const override { return nullptr; }
  bool Done() const override { return false; }
  void Invoke() override {}
  bool CanInvoke() const override { return false; }

  // The job queue (static state of the run).
  static void Enqueue(std::shared_ptr<IZAction> job);
  static void Remove(const IZAction* job);
  static std::size_t QueueSize();
  // Takes one job: a ready one goes to the thread pool, another back to the tail.
  static void PumpOnce();
  // Subscribes the pump to the SDK object's frame event (once per run).
  static void InitZAction();
  // Where ready jobs run (the shared thread pool unless replaced).
  static void SetExecutor(std::function<void(std::function<void()>)> executor);
};

class StartAction : public ZAction {
 public:
  bool CanInvoke() const override { return true; }
};

class UnitAction : public StartAction {
 public:
  explicit UnitAction(std::function<void()> operation) : operation_(std::move(operation)) {}
  void Invoke() override;  // runs the operation; a throw is kept and Done stays false
  bool Done() const override { return done_.load(); }
  std::exception_ptr Exception() const override;

 private:
  std::function<void()> operation_;
  std::atomic<bool> done_{false};
  mutable std::mutex mutex_;
  std::exception_ptr exception_;
};

template <class T>
class UnitActionT : public UnitAction {
 public:
  explicit UnitActionT(std::function<T()> operation)
      : UnitAction([this, op = std::move(operation)] {
          T value = op();
          std::lock_guard lock(resultMutex_);
          result_ = std::move(value);
        }) {}
  std::optional<T> Result() const {
    std::lock_guard lock(resultMutex_);
    return result_;
  }

 private:
  mutable std::mutex resultMutex_;
  std::optional<T> result_;
};

}  // namespace Zelmar::ZelmarCore
