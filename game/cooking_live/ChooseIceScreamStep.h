// ChooseIceScreamStep: one scoop of the gelato; _index says which (from 0), so one component per
// scoop, in scoop order.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "game/cooking_live/BaseMakeGelatoStep.h"

class ChooseIceScreamStep : public BaseMakeGelatoStep {
  QUIMBEL_COMPONENT(ChooseIceScreamStep, BaseMakeGelatoStep)
 public:
  int _index = 0;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  DecorType Kind() const override { return DecorType::Icecream; }
  void ShowOnView(DecorItemSO* item) override;
  std::string StepCode() const override;  // "0" then _index + 2: "02" for the first scoop
};
