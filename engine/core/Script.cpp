/*
 * Starts, stops and tears down the routines of a component and passes its delayed calls to the
 * current runtime's scheduler. Each routine state is shared between this script's list, the
 * scheduler's wait lists and the caller's handle, so its flags tell every holder when it is over.
 */
#include "engine/core/Script.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Script::~Script() {
  // Routines of a component being freed end without resuming.
  auto list = std::move(routines_);
  for (auto& st : list) {
    // The scheduler may still hold this state, so it is marked as over before its frame goes. A
    // running frame cannot be destroyed from within and is left alone.
    st->owner = nullptr;
    st->stopped = true;
    st->finished = true;
    if (st->root && !st->running) {
      st->root.destroy();
      st->root = {};
    }
  }
}

RoutineHandle Script::StartCoroutine(Routine routine) {
  if (!routine.valid()) return {};
  if (!gameObject().activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '{}' is inactive!", name());
    return {};
  }
  auto handle = routine.Release();
  auto st = std::make_shared<detail::RoutineState>();
  handle.promise().state = st.get();
  st->root = handle;
  st->leaf = handle;
  st->owner = this;
  st->ownerHandle = this->handle();
  // Listed before the first resume, which runs the body up to its first wait: a routine that ends
  // right there is removed from the list again, and the returned handle then refers to a finished
  // one.
  routines_.push_back(st);
  Runtime::Current().scheduler().ResumeRoutine(st);
  return RoutineHandle(st);
}

void Script::StopCoroutine(const RoutineHandle& handle) {
  auto st = handle.state();
  // A handle from another script is ignored.
  if (!st || st->owner != this) return;
  Runtime::Current().scheduler().StopRoutine(st);
}

void Script::StopAllCoroutines() {
  // Iterates over a copy because stopping a routine erases it from routines_.
  auto list = routines_;
  Scheduler& scheduler = Runtime::Current().scheduler();
  for (auto& st : list) scheduler.StopRoutine(st);
}

void Script::Invoke(std::function<void()> action, float delaySeconds) {
  Runtime::Current().scheduler().AddInvoke(handle(), std::move(action), delaySeconds, -1.0);
}

void Script::InvokeRepeating(std::function<void()> action, float delaySeconds, float repeatSeconds) {
  Runtime::Current().scheduler().AddInvoke(handle(), std::move(action), delaySeconds, repeatSeconds);
}

void Script::CancelInvoke() { Runtime::Current().scheduler().CancelInvokes(handle()); }

bool Script::IsInvoking() const { return Runtime::Current().scheduler().IsInvoking(handle()); }

}  // namespace engine
