// ChooseToppingStep: the gelato's topping, drawn from its numbered pictures.
#pragma once

#include "game/cooking_live/BaseMakeGelatoStep.h"

class ChooseToppingStep : public BaseMakeGelatoStep {
  QUIMBEL_COMPONENT(ChooseToppingStep, BaseMakeGelatoStep)
 protected:
  DecorType Kind() const override { return DecorType::GelatoTopping; }
  void ShowOnView(DecorItemSO* item) override;
  std::string StepCode() const override;
};
