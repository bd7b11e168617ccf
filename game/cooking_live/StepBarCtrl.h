// StepBarCtrl: the bar of step icons of a make screen, one icon per step in hierarchy order.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/StepIconCtrl.h"

class StepBarCtrl : public engine::Script {
  QUIMBEL_COMPONENT(StepBarCtrl, engine::Script)
 public:
  void ResetBar();  // every icon to Wait
  // Icon number step (0-based); a step without an icon is logged and skipped.
  void SetStateStep(int step, StepState state);
  StepIconCtrl* GetStepIcon(int step);
  // The active icons under the bar, collected at first use and again while the list is empty.
  const std::vector<engine::Ref<StepIconCtrl>>& GetStepIcons();

 private:
  std::vector<engine::Ref<StepIconCtrl>> _stepIcons;
};
