// CoolingStep: the third jelly step: the player holds the fan over the filled mold; the timer
// bar fills with the held time and, once full, the jelly sets and the screen fades to the
// next step.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/BaseMakeJellyStep.h"

class CoolingStep : public BaseMakeJellyStep {
  QUIMBEL_COMPONENT(CoolingStep, BaseMakeJellyStep)
 public:
  float _timeMakeCool = 1.5f;

  void Fields(engine::FieldVisitor& v) override;
  void EnterStep(std::function<void()> onDone) override;
  void ExitStep() override;

 protected:
  // Whatever step is current: mirrors the fan's held time into the timer while the fan is free.
  void Update() override;

 private:
  void OnCoolDone();
  void HideCoolingProps();
};
