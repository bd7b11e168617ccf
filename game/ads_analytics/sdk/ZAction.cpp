// The job queue and pump.
#include "game/ads_analytics/sdk/ZAction.h"

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "game/ads_analytics/sdk/ZGameObj.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

namespace {
// Drives the SDK's background jobs from a queue. On a frame event the pump takes the head job and
// hands it to the executor if it is ready, or returns it to the tail. The queue, executor and
// subscription flag share one mutex, which is released before a job is asked or run, because a
// repeating job enqueues itself from Invoke.
struct JobQueue {
  std::mutex mutex;
  std::deque<std::shared_ptr<IZAction>> jobs;
  std::function<void(std::function<void()>)> executor;
  bool pumpSubscribed = false;
};
JobQueue& Queue() { return ZRun::Current().Get<JobQueue>(); }
}  // namespace

// The job must already be owned by a shared_ptr, otherwise shared_from_this throws; a job
// therefore cannot schedule itself in its constructor.
void ZAction::Schedule() { Enqueue(shared_from_this()); }
void ZAction::Cancel() { Remove(this); }

void ZAction::Enqueue(std::shared_ptr<IZAction> job) {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  q.jobs.push_back(std::move(job));
}

void ZAction::Remove(const IZAction* job) {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  std::erase_if(q.jobs, [job](const auto& j) { return j.get() == job; });
}

std::size_t ZAction::QueueSize() {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  return q.jobs.size();
}

void ZAction::PumpOnce() {
  auto& q = Queue();
  std::shared_ptr<IZAction> job;
  std::function<void(std::function<void()>)> executor;
  {
    std::lock_guard lock(q.mutex);
    if (q.jobs.empty()) return;
    job = std::move(q.jobs.front());
    q.jobs.pop_front();
    executor = q.executor;
  }
  if (!job->CanInvoke()) {
    // A job that is not ready uses up this frame's turn: behind two waiting jobs, a ready one
    // starts on the third pump.
    Enqueue(std::move(job));
    return;
  }
  ZRun& run = ZRun::Current();
  // Counted before the hand-over, so work still waiting in the executor is included. The catch
  // below lets EndWork follow a throwing job too.
  run.BeginWork();
  auto work = [job, &run] {
    try {
      job->Invoke();
    } catch (...) {
      engine::Log::Warning("An SDK job failed: {}", engine::CaughtText());
    }
    run.EndWork();
  };
  if (executor) executor(std::move(work));
  else engine::ThreadPool::Shared().Submit(std::move(work));
}

void ZAction::InitZAction() {
  auto& q = Queue();
  {
    std::lock_guard lock(q.mutex);
    if (q.pumpSubscribed) return;
    q.pumpSubscribed = true;
  }
  // The flag was set under the lock, so one caller gets here; a second subscription would start
  // two jobs per frame.
  ZGameObj::OnUpdate().Add([] { PumpOnce(); });
}

void ZAction::SetExecutor(std::function<void(std::function<void()>)> executor) {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  q.executor = std::move(executor);
}

void UnitAction::Invoke() {
  try {
    operation_();
    done_ = true;
  } catch (...) {
    std::lock_guard lock(mutex_);
    exception_ = std::current_exception();
  }
}

std::exception_ptr UnitAction::Exception() const {
  std::lock_guard lock(mutex_);
  return exception_;
}

}  // namespace Zelmar::ZelmarCore
