/*
 * Wraps an animator state in a task that polls once per yield until the state ends. Play first
 * rejects cases that could not finish, then starts the state, waits for it to become current and
 * watches its progress. Current throws if the animator was destroyed between two polls.
 */
#include "game/core/AnimatorExtension.h"

#include <stdexcept>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace {
engine::AnimatorStateInfo Current(const engine::Ref<engine::Animator>& animator) {
  if (!animator) throw std::runtime_error("The Animator has been destroyed.");
  return animator->GetCurrentAnimatorStateInfo(0);
}
}  // namespace

bool AnimatorExtension::HasAnimation(const engine::Animator* animator, const std::string& animationName) {
  if (!animator) {
    engine::Log::Error("Animator is null.");
    return false;
  }
  if (!animator->runtimeAnimatorController) {
    engine::Log::Error("Animator has no RuntimeAnimatorController.");
    return false;
  }
  for (const auto* clip : animator->runtimeAnimatorController->animationClips())
    if (clip && clip->name == animationName) return true;
  return false;
}

// The name is checked against clips but played as a state, so the state must bear its clip's name.
engine::Task<> AnimatorExtension::Play(engine::Animator* animator, std::string name, std::function<void()> onComplete) {
  auto complete = [&onComplete] {
    if (onComplete) onComplete();
  };
  if (!HasAnimation(animator, name)) {
    engine::Log::Warning("Animator does not contain the specified animation: " + name + ".");
    complete();
    co_return;
  }
  if (!animator->gameObject().activeInHierarchy()) {
    engine::Log::Warning("Animator is not active, skipping animation: " + name);
    complete();
    co_return;
  }
  engine::Ref<engine::Animator> ref(animator);
  ref->Play(name, 0);
  while (!Current(ref).IsName(name)) co_await engine::Yield{};
  engine::AnimatorStateInfo info = Current(ref);
  if (info.loop) {
    engine::Log::Warning("Animation " + name + " is looping. onComplete may never be called.");
    complete();
    co_return;
  }
  const int state = info.fullPathHash;
  for (;;) {
    info = Current(ref);
    // A normalizedTime of 1 means one full run.
    if (info.fullPathHash != state || info.normalizedTime >= 1.0f) break;
    co_await engine::Yield{};
  }
  complete();
}
