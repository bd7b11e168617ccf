// InteractState: a state named in the scene that stays once entered. No state leads to it.
#pragma once

#include "game/cooking_live/CharBaseState.h"

class InteractState : public CharBaseState {
  QUIMBEL_COMPONENT(InteractState, CharBaseState)
 public:
  bool IsSuitable() override { return true; }
};
