// AddFishStep: the catch waits on the fish button; a tap drops it into the pot.
#pragma once

#include "game/supermarket_seafood/BaseCookFishStep.h"

class AddFishStep : public BaseCookFishStep {
  QUIMBEL_COMPONENT(AddFishStep, BaseCookFishStep)
 public:
  static constexpr float kHandDelay = 0.5f;
  static constexpr float kDropSeconds = 1;

  void EnterStep(std::function<void()> onDone) override;
  void ExitStep() override { OnDoneStep(); }
  void OnClickFish();
};
