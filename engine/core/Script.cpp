#include "engine/core/Script.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Script::~Script() {
  // Routines of a component being freed end without resuming.
  auto list = std::move(routines_);
  for (auto& st : list) {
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
  routines_.push_back(st);
  Runtime::Current().ResumeRoutine(st);
  return RoutineHandle(st);
}

void Script::StopCoroutine(const RoutineHandle& handle) {
  auto st = handle.state();
  if (!st || st->owner != this) return;
  Runtime::Current().StopRoutine(st);
}

void Script::StopAllCoroutines() {
  auto list = routines_;
  Runtime& rt = Runtime::Current();
  for (auto& st : list) rt.StopRoutine(st);
}

void Script::Invoke(std::function<void()> action, float delaySeconds) {
  Runtime& rt = Runtime::Current();
  rt.invokes_.push_back({handle(), std::move(action), rt.clock_.time + std::max(0.0f, delaySeconds), -1.0});
}

void Script::InvokeRepeating(std::function<void()> action, float delaySeconds, float repeatSeconds) {
  Runtime& rt = Runtime::Current();
  rt.invokes_.push_back({handle(), std::move(action), rt.clock_.time + std::max(0.0f, delaySeconds),
                         repeatSeconds > 0.0f ? repeatSeconds : -1.0});
}

void Script::CancelInvoke() {
  auto& list = Runtime::Current().invokes_;
  Handle h = handle();
  std::erase_if(list, [&](const Runtime::InvokeEntry& e) { return e.owner == h; });
}

bool Script::IsInvoking() const {
  const auto& list = Runtime::Current().invokes_;
  Handle h = handle();
  return std::any_of(list.begin(), list.end(), [&](const Runtime::InvokeEntry& e) { return e.owner == h; });
}

}  // namespace engine
