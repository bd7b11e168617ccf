// BeforeEatState ("before-eat"): the tool is near; the character opens its mouth and stays at
// least _waitTime seconds before it may bite or go back to idle.
#pragma once

#include "game/cooking_live/CharBaseState.h"

class BeforeEatState : public CharBaseState {
  QUIMBEL_COMPONENT(BeforeEatState, CharBaseState)
 public:
  float _waitTime = 0.4f;

  BeforeEatState();
  void Fields(engine::FieldVisitor& v) override;
  void EnterState() override;
  std::string Execute(float dt) override;
  bool IsSuitable() override;
  bool Waiting() const { return _wait; }

 private:
  bool _wait = false;
  int _waitId = 0;
};
