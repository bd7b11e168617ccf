// IStep: one step of a make screen's runner. The runner enters it with a done callback; the step
// ends itself through its own ExitStep, which invokes that callback exactly once.
#pragma once

#include <functional>

class IStep {
 public:
  virtual ~IStep() = default;
  virtual void EnterStep(std::function<void()> onDone) = 0;
  virtual void ExitStep() = 0;
};
