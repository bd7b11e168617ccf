/*
 * Runs one bite: entering consumes from the held item and starts an animation whose callback
 * clears _isPlay, and Execute stays in this state until then.
 */
#include "game/cooking_live/EatingState.h"

#include "game/cooking_live/StateMachine.h"

EatingState::EatingState() {
  _stateName = StateMachine::EatingState;
  _nextStates = {StateMachine::BeforeEatState, StateMachine::AfterEatState};
}

void EatingState::EnterState() {
  // Set before Play, so that a callback firing at once is not overwritten and Execute can move on.
  _isPlay = true;
  if (ItemMukbang* item = _stateMachine->MukbangItem()) item->Consume();
  engine::Ref<EatingState> self(this);
  Play(StateMachine::EatingState, false, [self] {
    if (self) self->_isPlay = false;
  });
}

std::string EatingState::Execute(float) {
  if (_isPlay) return _stateName;
  std::string next = FirstSuitable({StateMachine::BeforeEatState, StateMachine::AfterEatState});
  return next.empty() ? StateMachine::IdleState : next;
}

bool EatingState::IsSuitable() {
  return _stateMachine->IsSelectItem() && _stateMachine->Distance() <= _stateMachine->DistanceEating();
}
