// EatingState ("eating"): the tool is at the mouth; the held item loses one bite and the bite
// animation plays once.
#pragma once

#include "game/cooking_live/CharBaseState.h"

class EatingState : public CharBaseState {
  QUIMBEL_COMPONENT(EatingState, CharBaseState)
 public:
  EatingState();
  void EnterState() override;
  std::string Execute(float dt) override;
  bool IsSuitable() override;
  bool Playing() const { return _isPlay; }

 private:
  bool _isPlay = false;
};
