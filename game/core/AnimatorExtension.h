// AnimatorExtension: play an animator state and learn when it has finished.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Task.h"

class AnimatorExtension {
 public:
  static bool HasAnimation(const engine::Animator* animator, const std::string& animationName);
  // Ends once onComplete has run: at the end of a non-looping state, when another state takes
  // over, or at once (with a warning) when the animation cannot play. A destroyed animator ends
  // the task with an exception and no onComplete.
  static engine::Task<> Play(engine::Animator* animator, std::string name, std::function<void()> onComplete);
};
