/*
 * Starts the hungry animation and the thought bubble on entry, then adds up frame time until the
 * state has lasted long enough.
 */
#include "game/cooking_live/ThoughtState.h"

#include "game/cooking_live/StateMachine.h"

void ThoughtState::Fields(engine::FieldVisitor& v) {
  CharBaseState::Fields(v);
  v.Field("_thoughtBubbleCtrl", _thoughtBubbleCtrl);
  v.Field("_timeThought", _timeThought);
}

void ThoughtState::EnterState() {
  _stateName = StateMachine::ThoughtState;
  _nextStates = {StateMachine::IdleState};
  Play(StateMachine::Hungry, true);
  if (_thoughtBubbleCtrl) _thoughtBubbleCtrl->ShowThought();
  // Cleared on entry, so a repeated visit gets the full time again.
  _elapsedTime = 0;
}

std::string ThoughtState::Execute(float dt) {
  _elapsedTime += dt;
  return _elapsedTime >= _timeThought ? StateMachine::IdleState : _stateName;
}
