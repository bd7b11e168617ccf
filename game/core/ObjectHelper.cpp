/*
 * Runs callbacks later through small coroutines started on this script, and passes each frame's
 * time step to the subscribers of onUpdate.
 */
#include "game/core/ObjectHelper.h"

#include "engine/core/Time.h"

namespace {
// The callback is taken by value so that the suspended coroutine owns it after the caller has
// returned.
engine::Routine AtEndOfFrame(std::function<void()> callback) {
  co_await engine::WaitForEndOfFrame{};
  if (callback) callback();
}
engine::Routine AfterSeconds(float delay, std::function<void()> callback) {
  co_await engine::WaitForSeconds{delay};
  if (callback) callback();
}
}  // namespace

void ObjectHelper::Update() {
  if (!onUpdate.Empty()) onUpdate.Invoke(engine::Time::deltaTime());
}

engine::RoutineHandle ObjectHelper::WaitForEndFrame(std::function<void()> callback) {
  return StartCoroutine(AtEndOfFrame(std::move(callback)));
}

engine::RoutineHandle ObjectHelper::DelayCallback(float delay, std::function<void()> callback) {
  return StartCoroutine(AfterSeconds(delay, std::move(callback)));
}
