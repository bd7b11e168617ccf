// AddSpicesStep: a tap on the bowl throws the spices into the pot; the bowl leaves 2.5 s later.
#pragma once

#include "game/supermarket_seafood/BaseCookFishStep.h"

class AddSpicesStep : public BaseCookFishStep {
  QUIMBEL_COMPONENT(AddSpicesStep, BaseCookFishStep)
 public:
  static constexpr float kPourSeconds = 2.5f;

  void EnterStep(std::function<void()> onDone) override;
  void ExitStep() override;
  void OnClickBowl();
};
