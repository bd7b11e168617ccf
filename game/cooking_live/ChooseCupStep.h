// ChooseCupStep: the gelato's first step, the cup.
#pragma once

#include "game/cooking_live/BaseMakeGelatoStep.h"

class ChooseCupStep : public BaseMakeGelatoStep {
  QUIMBEL_COMPONENT(ChooseCupStep, BaseMakeGelatoStep)
 protected:
  DecorType Kind() const override { return DecorType::Cup; }
  void ShowOnView(DecorItemSO* item) override;
  std::string StepCode() const override;
};
