// BoilFishStep: a tap lights the stove; the fire comes at 0.65 s, the catch boils at 2.4 s and
// shivers 1.3 s later; 1.3 s after that a transition plates the dish at its midpoint and ends
// the step at its end.
#pragma once

#include "game/supermarket_seafood/BaseCookFishStep.h"

class BoilFishStep : public BaseCookFishStep {
  QUIMBEL_COMPONENT(BoilFishStep, BaseCookFishStep)
 public:
  static constexpr float kCookTime = 1.3f;
  static constexpr float kFireAt = 0.65f;
  static constexpr float kBoilAt = 2.4f;

  void EnterStep(std::function<void()> onDone) override;
  void ExitStep() override;  // the plating; OnDoneStep follows at the transition's end
  void OnClickStove();

 private:
  void Boil();
};
