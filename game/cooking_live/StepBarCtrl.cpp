/*
 * Looks up step icons by number and sets their states. ResetBar and SetStateStep both go through
 * GetStepIcons, so the order of the first collection fixes which icon stands for which step.
 */
#include "game/cooking_live/StepBarCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/cooking_live/ActiveBelow.h"

const std::vector<engine::Ref<StepIconCtrl>>& StepBarCtrl::GetStepIcons() {
  // Once the list has entries it is not collected again, so an icon activated later is not added.
  if (_stepIcons.empty())
    for (StepIconCtrl* icon : ActiveBelow<StepIconCtrl>(gameObject())) _stepIcons.emplace_back(icon);
  return _stepIcons;
}

StepIconCtrl* StepBarCtrl::GetStepIcon(int step) {
  const auto& icons = GetStepIcons();
  if (step < 0 || step >= static_cast<int>(icons.size())) return nullptr;
  return icons[static_cast<std::size_t>(step)].Get();
}

void StepBarCtrl::ResetBar() {
  for (const auto& icon : GetStepIcons())
    if (icon) icon->SetState(StepState::Wait);
}

void StepBarCtrl::SetStateStep(int step, StepState state) {
  StepIconCtrl* icon = GetStepIcon(step);
  if (!icon) {
    engine::Log::Error("StepBarCtrl on '{}' has no icon for step {}", path(), step);
    return;
  }
  icon->SetState(state);
}
