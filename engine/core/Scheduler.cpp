/*
 * Holds work that has to wait and runs it when the frame loop calls the matching step. The
 * stepping methods for waits, delayed calls and timers first move their queue into a local list,
 * because the code they run may queue more work; what is not yet due is then put back ahead of the
 * new entries. Routines pass from SuspendRoutine to ResumeRoutine and end in FinishRoutine, while
 * task frames are known only by id. Owners are checked through the handle table before use, since
 * a component may be destroyed while its work is pending.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/HandleTable.h"
#include "engine/core/Log.h"
#include "engine/core/Script.h"
#include "engine/core/TypeName.h"

namespace engine {

using detail::Guard;
using detail::GuardPlain;

Scheduler::Scheduler(const FrameTime& clock, const HandleTable& handles) : clock_(clock), handles_(handles) {}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
  waiting_.clear();
  endOfFrame_.clear();
  invokes_.clear();
  // Task frames still suspended can never resume now; destroy them.
  while (!taskFrames_.empty()) {
    // Destroying a frame runs its promise's destructor, which unregisters the id, and may destroy
    // other objects as well. The entry is therefore erased first and begin() is fetched anew on
    // each round.
    auto it = taskFrames_.begin();
    auto frame = it->second.frame;
    taskFrames_.erase(it);
    frame.destroy();
  }
  std::lock_guard lock(mainQueue_->mutex);
  mainQueue_->actions.clear();
}

// ---------------------------------------------------------------- routines

void Scheduler::SuspendRoutine(detail::RoutineState* st, std::coroutine_handle<> leaf, detail::WaitKind kind,
                               double amount, std::function<bool()> predicate) {
  using detail::WaitKind;
  // The leaf is the handle to resume later, which need not be the root. The frame number is stored
  // so that frame-based waits cannot end in the frame they began in.
  st->leaf = leaf;
  st->wait = kind;
  st->predicate = std::move(predicate);
  st->frame = static_cast<uint64_t>(clock_.frameCount);
  switch (kind) {
    // Targets are absolute times: a wait of 2 seconds begun at time 10 ends once the clock reads
    // 12 or more.
    case WaitKind::Seconds: st->target = clock_.time + amount; break;
    case WaitKind::Realtime: st->target = clock_.realtime + amount; break;
    default: st->target = 0.0; break;
  }
  // The state must already be owned by a shared_ptr here. An External wait joins no list, so it
  // goes on only when something calls ResumeRoutine.
  auto shared = st->shared_from_this();
  if (kind == WaitKind::EndOfFrame) {
    endOfFrame_.push_back(shared);
  } else if (kind != WaitKind::External) {
    waiting_.push_back(shared);
  }
}

void Scheduler::ResumeRoutine(const std::shared_ptr<detail::RoutineState>& st) {
  if (st->stopped || st->finished || !st->leaf) return;
  // Taking the leaf out makes a second resume do nothing until the routine suspends again. The old
  // wait is cleared before resuming because the routine may register its next one during the call.
  auto leaf = std::exchange(st->leaf, {});
  st->wait = detail::WaitKind::None;
  st->predicate = nullptr;
  st->running = true;
  leaf.resume();
  st->running = false;
  if (st->root.done()) {
    if (st->exception) {
      // The routine may have destroyed its own component, so the raw owner pointer is used only if
      // the handle is still alive.
      const Component* owner = handles_.IsAlive(st->ownerHandle) ? st->owner : nullptr;
      try {
        std::rethrow_exception(st->exception);
      } catch (const std::exception& e) {
        if (owner) {
          Log::Error("Coroutine of {} on '{}': {}", ShortTypeName(typeid(*owner)), owner->path(), e.what());
        } else {
          Log::Error("Coroutine: {}", e.what());
        }
      } catch (...) {
        Log::Error("Coroutine: unknown exception");
      }
    }
    FinishRoutine(st);
  } else if (st->stopped) {
    st->stopped = false;  // let StopRoutine run the teardown now that it has suspended
    StopRoutine(st);
  }
}

void Scheduler::FinishRoutine(const std::shared_ptr<detail::RoutineState>& st) {
  if (st->finished) return;
  // Set before the frame is destroyed, so that destructors of its locals that stop this routine
  // again return at once.
  st->finished = true;
  if (st->root) {
    st->root.destroy();
    st->root = {};
  }
  if (handles_.IsAlive(st->ownerHandle) && st->owner) {
    auto& list = st->owner->routines_;
    std::erase(list, st);
  }
}

void Scheduler::StopRoutine(const std::shared_ptr<detail::RoutineState>& st) {
  if (st->stopped || st->finished) return;
  st->stopped = true;
  // A coroutine may only be destroyed while suspended, so a routine that stops itself is just
  // marked, and ResumeRoutine finishes the job.
  if (st->running) return;  // torn down once it suspends
  st->leaf = {};
  FinishRoutine(st);
}

bool Scheduler::RoutineReady(const detail::RoutineState& st) const {
  using detail::WaitKind;
  switch (st.wait) {
    // A wait begun in frame 10 is ready from frame 11. Until and While also skip their predicate
    // during the first frame; a missing predicate keeps Until waiting but lets While through.
    case WaitKind::NextFrame: return static_cast<uint64_t>(clock_.frameCount) > st.frame;
    case WaitKind::Seconds: return clock_.time >= st.target;
    case WaitKind::Realtime: return clock_.realtime >= st.target;
    case WaitKind::Until: return static_cast<uint64_t>(clock_.frameCount) > st.frame && st.predicate && st.predicate();
    case WaitKind::While:
      return static_cast<uint64_t>(clock_.frameCount) > st.frame && (!st.predicate || !st.predicate());
    default: return false;
  }
}

void Scheduler::StepRoutines() {
  if (waiting_.empty()) return;
  auto snapshot = std::move(waiting_);
  waiting_.clear();
  std::vector<std::shared_ptr<detail::RoutineState>> remaining;
  remaining.reserve(snapshot.size());
  for (auto& st : snapshot) {
    // Stopping a routine does not remove it from the wait lists; its entry is dropped here
    // instead.
    if (st->stopped || st->finished) continue;
    bool ready = false;
    GuardPlain("Coroutine wait", [&] { ready = RoutineReady(*st); });
    if (ready) {
      ResumeRoutine(st);
    } else {
      remaining.push_back(std::move(st));
    }
  }
  // Waits registered during this pass go after the ones still waiting.
  remaining.insert(remaining.end(), std::make_move_iterator(waiting_.begin()), std::make_move_iterator(waiting_.end()));
  waiting_ = std::move(remaining);
}

void Scheduler::StepEndOfFrameRoutines() {
  // A routine that waits for the end of the frame again lands in the new list and runs at the next
  // step, so such a loop cannot hold this one forever.
  auto snapshot = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& st : snapshot) {
    if (st->stopped || st->finished) continue;
    ResumeRoutine(st);
  }
}

// ---------------------------------------------------------------- delayed calls

void Scheduler::AddInvoke(Handle owner, std::function<void()> action, double delay, double repeat) {
  // A negative delay counts as 0, and a repeat of 0 or less is stored as -1, meaning the call runs
  // once.
  invokes_.push_back({owner, std::move(action), clock_.time + std::max(0.0, delay), repeat > 0.0 ? repeat : -1.0});
}

void Scheduler::CancelInvokes(Handle owner) {
  std::erase_if(invokes_, [&](const InvokeEntry& e) { return e.owner == owner; });
}

bool Scheduler::IsInvoking(Handle owner) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) { return e.owner == owner; });
}

void Scheduler::StepInvokes() {
  if (invokes_.empty()) return;
  auto snapshot = std::move(invokes_);
  invokes_.clear();
  std::vector<InvokeEntry> remaining;
  for (auto& e : snapshot) {
    Object* owner = handles_.Resolve(e.owner);
    if (!owner) continue;
    // The small tolerance absorbs rounding: a call due at 0.30000000000000004 still runs when the
    // clock says 0.3.
    if (clock_.time + 1e-9 < e.due) {
      remaining.push_back(std::move(e));
      continue;
    }
    // The cast is unchecked, so AddInvoke must be given the handle of a component.
    auto* c = static_cast<Component*>(owner);
    Guard("Invoke", c, [&] { e.action(); });
    if (e.repeat > 0.0 && handles_.IsAlive(e.owner)) {
      // The next time counts from the due time, not from now, to keep the rhythm: due at 1.0 with
      // repeat 0.5 and run at 1.2, it is next due at 1.5. After a long frame it still runs once
      // per step and catches up over the following ones.
      e.due += e.repeat;
      remaining.push_back(std::move(e));
    }
  }
  remaining.insert(remaining.end(), std::make_move_iterator(invokes_.begin()), std::make_move_iterator(invokes_.end()));
  invokes_ = std::move(remaining);
}

// ---------------------------------------------------------------- tasks

uint64_t Scheduler::RegisterTaskFrame(std::coroutine_handle<> frame, detail::TaskPromiseBase* promise) {
  // Ids start at 1 and are not reused, so a late timer or continuation cannot reach a newer frame.
  uint64_t id = ++nextTaskFrame_;
  taskFrames_[id] = {frame, promise};
  return id;
}

void Scheduler::UnregisterTaskFrame(uint64_t id) { taskFrames_.erase(id); }

void Scheduler::ResumeTaskFrame(uint64_t id) {
  auto it = taskFrames_.find(id);
  if (it == taskFrames_.end()) return;
  // Copied because resuming can finish the frame, which unregisters it and invalidates the
  // iterator.
  TaskFrame f = it->second;
  if (f.promise->hasOwner && !handles_.IsAlive(f.promise->owner)) {
    f.frame.destroy();  // the owner is gone: drop the task
    return;
  }
  f.frame.resume();
}

void Scheduler::ScheduleTaskDelay(uint64_t id, int milliseconds) {
  taskTimers_.push_back({id, clock_.realtime + milliseconds / 1000.0});
}

void Scheduler::StepTaskTimers() {
  if (taskTimers_.empty()) return;
  auto timers = std::move(taskTimers_);
  taskTimers_.clear();
  std::vector<TaskTimer> remaining;
  for (auto& t : timers) {
    if (clock_.realtime >= t.due) {
      GuardPlain("Task", [&] { ResumeTaskFrame(t.frameId); });
    } else {
      remaining.push_back(t);
    }
  }
  remaining.insert(remaining.end(), taskTimers_.begin(), taskTimers_.end());
  taskTimers_ = std::move(remaining);
}

// ---------------------------------------------------------------- main-thread queue and systems

void Scheduler::DrainMainQueue() {
  std::vector<std::function<void()>> actions;
  {
    std::lock_guard lock(mainQueue_->mutex);
    // Only the swap happens under the lock, so running actions neither block posting threads nor
    // deadlock when they post. Anything they post waits for the next drain.
    actions.swap(mainQueue_->actions);
  }
  for (auto& a : actions) GuardPlain("Main-thread action", a);
}

Scheduler::SystemToken Scheduler::AddSystem(FramePhase phase, std::function<void()> step) {
  SystemToken t = ++nextSystem_;
  systems_.push_back({t, phase, std::move(step)});
  return t;
}

void Scheduler::RemoveSystem(SystemToken token) {
  std::erase_if(systems_, [&](const System& s) { return s.token == token; });
}

void Scheduler::RunSystems(FramePhase phase) {
  // Indexing with a fresh size check allows a step to add systems, which may reallocate the
  // vector; one added for this phase still runs in this pass.
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].phase != phase) continue;
    auto step = systems_[i].step;  // a system may remove itself
    GuardPlain("Engine system", step);
  }
}

}  // namespace engine
