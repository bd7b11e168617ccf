// Scheduler: what runs later within a run — routine waits, delayed calls, task frames and their
// timers, the main-thread queue, and the engine systems plugged into the frame. The runtime
// steps each queue at its place in the frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameTime.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class HandleTable;

// Phases where engine systems (input, tweens, drawing) plug into the frame.
enum class FramePhase { Input, Tweens, Render };

class Scheduler {
 public:
  using SystemToken = uint64_t;
  struct MainQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
  };

  Scheduler(const FrameTime& clock, const HandleTable& handles);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Routines.
  void SuspendRoutine(detail::RoutineState* st, std::coroutine_handle<> leaf, detail::WaitKind kind, double amount,
                      std::function<bool()> predicate);
  void ResumeRoutine(const std::shared_ptr<detail::RoutineState>& st);
  void StopRoutine(const std::shared_ptr<detail::RoutineState>& st);
  void StepRoutines();
  void StepEndOfFrameRoutines();
  std::size_t waitingRoutineCount() const { return waiting_.size() + endOfFrame_.size(); }

  // Delayed calls of a component, on scaled time; dropped once the owner is gone.
  void AddInvoke(Handle owner, std::function<void()> action, double delay, double repeat);
  void CancelInvokes(Handle owner);
  bool IsInvoking(Handle owner) const;
  void StepInvokes();

  // Task frames.
  uint64_t RegisterTaskFrame(std::coroutine_handle<> frame, detail::TaskPromiseBase* promise);
  void UnregisterTaskFrame(uint64_t id);
  void ResumeTaskFrame(uint64_t id);
  void ScheduleTaskDelay(uint64_t id, int milliseconds);
  void StepTaskTimers();

  // The main-thread queue, shared so that a post racing the run's end finds it alive.
  const std::shared_ptr<MainQueue>& mainQueue() const { return mainQueue_; }
  void DrainMainQueue();

  // Engine systems, run in the order added.
  SystemToken AddSystem(FramePhase phase, std::function<void()> step);
  void RemoveSystem(SystemToken token);
  void RunSystems(FramePhase phase);

  // End of the run: pending waits and calls are dropped, suspended task frames destroyed.
  void Clear();

 private:
  struct InvokeEntry {
    Handle owner;
    std::function<void()> action;
    double due = 0.0;
    double repeat = -1.0;
  };
  struct TaskFrame {
    std::coroutine_handle<> frame;
    detail::TaskPromiseBase* promise;
  };
  struct TaskTimer {
    uint64_t frameId;
    double due;
  };
  struct System {
    SystemToken token;
    FramePhase phase;
    std::function<void()> step;
  };

  void FinishRoutine(const std::shared_ptr<detail::RoutineState>& st);
  bool RoutineReady(const detail::RoutineState& st) const;

  const FrameTime& clock_;
  const HandleTable& handles_;
  std::vector<std::shared_ptr<detail::RoutineState>> waiting_;
  std::vector<std::shared_ptr<detail::RoutineState>> endOfFrame_;
  std::vector<InvokeEntry> invokes_;
  std::unordered_map<uint64_t, TaskFrame> taskFrames_;
  uint64_t nextTaskFrame_ = 0;
  std::vector<TaskTimer> taskTimers_;
  std::shared_ptr<MainQueue> mainQueue_ = std::make_shared<MainQueue>();
  std::vector<System> systems_;
  SystemToken nextSystem_ = 0;
};

}  // namespace engine
