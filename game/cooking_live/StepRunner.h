// StepRunner: a make screen's steps run one after another, one icon of the screen's step bar per
// step. A member of its screen: errors name the screen, a step's end reaches the runner only while
// the screen is alive, and after the last step the screen's finish runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "game/cooking_live/IStep.h"
#include "game/cooking_live/StepBarCtrl.h"

class StepRunner {
 public:
  // `screen` is the screen's type name for errors, `dish` what stops when a step is missing.
  StepRunner(engine::Script& owner, const engine::Ref<StepBarCtrl>& bar, const char* screen, const char* dish,
             std::function<void()> finished);
  StepRunner(const StepRunner&) = delete;
  StepRunner& operator=(const StepRunner&) = delete;

  void SetSteps(std::vector<IStep*> steps) { steps_ = std::move(steps); }
  bool Empty() const { return steps_.empty(); }
  int Count() const { return static_cast<int>(steps_.size()); }
  int Current() const { return current_; }

  // Makes `step` the current one and enters it.
  void Start(int step);
  // Enters `step`: the bar's previous icon done and this one in process, then the step runs. A
  // step out of range is logged as an error and nothing runs.
  void NextToStep(int step);
  // The next step entered, or after the last one its icon done and the finish run.
  void OnCurrentStepDone();

 private:
  engine::Script& owner_;
  const engine::Ref<StepBarCtrl>& bar_;
  const char* screen_;
  const char* dish_;
  std::function<void()> finished_;
  std::vector<IStep*> steps_;  // components of the screen's object, alive as long as the screen
  int current_ = 0;
};
