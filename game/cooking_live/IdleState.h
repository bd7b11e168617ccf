// IdleState ("idle"): the character waits, hungry at the first entry since it was last disabled
// and again ("hungry1") after _timeHungry seconds.
#pragma once

#include "game/cooking_live/CharBaseState.h"

class IdleState : public CharBaseState {
  QUIMBEL_COMPONENT(IdleState, CharBaseState)
 public:
  float _timeHungry = 15.0f;

  IdleState();
  void Fields(engine::FieldVisitor& v) override;
  void EnterState() override;
  std::string Execute(float dt) override;
  void ExitState() override;
  bool IsSuitable() override;

 protected:
  void OnDisable() override { _firstShow = true; }

 private:
  int _leanId = 0;
  bool _firstShow = true;
};
