// CharStateMachine: the home character's state machine; every enabling restarts it in the
// default state.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/core/BaseStateMachine.h"

class CharStateMachine : public BaseStateMachine {
  QUIMBEL_COMPONENT(CharStateMachine, BaseStateMachine)
 protected:
  void OnEnable() override;
};
