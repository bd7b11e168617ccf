// CharacterIdleState: the character idles, ready to hand over to any suitable next state.
#pragma once

#include "game/ui/CharacterBaseState.h"

class CharacterIdleState : public CharacterBaseState {
  QUIMBEL_COMPONENT(CharacterIdleState, CharacterBaseState)
 public:
  void OnEnter() override { PlayAnim("idle", true); }
  void OnExit() override {}
  std::string OnUpdate(float) override { return GetSuitableState(NextStates()); }
  bool IsSuitable() override { return true; }
};
