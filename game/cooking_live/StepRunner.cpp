/*
 * Chains the steps through callbacks: NextToStep marks the icons and enters a step, and the step's
 * end leads to OnCurrentStepDone, which enters the next one or finishes. SetSteps has to come
 * before Start, as an empty list fails the range check.
 */
#include "game/cooking_live/StepRunner.h"

#include "engine/core/Log.h"

StepRunner::StepRunner(engine::Script& owner, const engine::Ref<StepBarCtrl>& bar, const char* screen, const char* dish,
                       std::function<void()> finished)
    : owner_(owner), bar_(bar), screen_(screen), dish_(dish), finished_(std::move(finished)) {}

void StepRunner::Start(int step) {
  current_ = step;
  NextToStep(step);
}

void StepRunner::NextToStep(int step) {
  if (step < 0 || step >= Count()) {
    engine::Log::Error("{} on '{}' has no step {} ({} steps); the {} stops", screen_, owner_.path(), step, Count(),
                       dish_);
    return;
  }
  // Set before EnterStep, because a step that ends at once calls straight back into
  // OnCurrentStepDone, which reads it.
  current_ = step;
  if (bar_) {
    // Entering step 2 turns icon 1 to Done and icon 2 to Process; step 0 has no icon before it.
    if (step > 0) bar_->SetStateStep(step - 1, StepState::Done);
    bar_->SetStateStep(current_, StepState::Process);
  }
  engine::Ref<engine::Script> alive(&owner_);
  steps_[static_cast<std::size_t>(current_)]->EnterStep([alive, this] {
    if (alive) OnCurrentStepDone();
  });
}

void StepRunner::OnCurrentStepDone() {
  if (current_ + 1 < Count()) {
    NextToStep(current_ + 1);
    return;
  }
  if (bar_) bar_->SetStateStep(current_, StepState::Done);
  if (finished_) finished_();
}
