// AddToppingStep: the player picks a topping (any number of times) and confirms with done.
#pragma once

#include "game/supermarket_seafood/BaseCookFishStep.h"

class AddToppingStep : public BaseCookFishStep {
  QUIMBEL_COMPONENT(AddToppingStep, BaseCookFishStep)
 public:
  void EnterStep(std::function<void()> onDone) override;
  void ExitStep() override { OnDoneStep(); }
};
