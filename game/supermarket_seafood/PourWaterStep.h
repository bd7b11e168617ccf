// PourWaterStep: a tap on the kettle pours water into the pot; the kettle leaves 3 s later.
#pragma once

#include "game/supermarket_seafood/BaseCookFishStep.h"

class PourWaterStep : public BaseCookFishStep {
  QUIMBEL_COMPONENT(PourWaterStep, BaseCookFishStep)
 public:
  static constexpr float kPourSeconds = 3;

  void EnterStep(std::function<void()> onDone) override;
  void ExitStep() override;
  void OnClickKettle();
};
