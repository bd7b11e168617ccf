// ThoughtState: the character looks hungry and shows its thought bubble for _timeThought
// seconds, then goes back to idle. No state leads here.
#pragma once

#include "game/cooking_live/CharBaseState.h"
#include "game/ui/ThoughtBubbleCtrl.h"

class ThoughtState : public CharBaseState {
  QUIMBEL_COMPONENT(ThoughtState, CharBaseState)
 public:
  engine::Ref<ThoughtBubbleCtrl> _thoughtBubbleCtrl;
  float _timeThought = 7.0f;

  void Fields(engine::FieldVisitor& v) override;
  void EnterState() override;
  std::string Execute(float dt) override;
  bool IsSuitable() override { return true; }

 private:
  float _elapsedTime = 0;
};
