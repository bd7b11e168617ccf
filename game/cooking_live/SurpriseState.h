// SurpriseState ("surprise"): a state that stays once entered. No state leads to it.
#pragma once

#include "game/cooking_live/CharBaseState.h"

class SurpriseState : public CharBaseState {
  QUIMBEL_COMPONENT(SurpriseState, CharBaseState)
 public:
  SurpriseState() { _stateName = "surprise"; }
  bool IsSuitable() override { return true; }
};
