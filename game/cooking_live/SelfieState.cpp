/*
 * Plays one random selfie animation per entry and leaves for idle when it ends. The phone's
 * pointer handlers keep a pressed flag that IsSuitable reports, while the animation's end callback
 * sets the flag that Execute turns into the next state.
 */
#include "game/cooking_live/SelfieState.h"

#include "engine/core/Random.h"
#include "game/cooking_live/StateMachine.h"

SelfieState::SelfieState() {
  _stateName = StateMachine::SelfieState;
  _nextStates = {StateMachine::IdleState};
}

void SelfieState::Fields(engine::FieldVisitor& v) {
  CharBaseState::Fields(v);
  v.Field("_phoneEvent", _phoneEvent);
  v.Field("_animList", _animList);
}

void SelfieState::Awake() {
  CharBaseState::Awake();
  if (!_phoneEvent) return;
  engine::Ref<SelfieState> self(this);
  _phoneEvent->PointerDown = [self] {
    if (self) self->_isClick = true;
  };
  _phoneEvent->PointerUp = [self] {
    if (self) self->_isClick = false;
  };
}

int SelfieState::NextIndex() {
  const int n = static_cast<int>(_animList.size());
  // A single animation would keep the loop below drawing the same index forever.
  if (n <= 1) return 0;
  int index = _lastIndex;
  while (index == _lastIndex) index = engine::Random::Range(0, n);
  return index;
}

void SelfieState::EnterState() {
  _onDone = false;
  if (_animList.empty()) {
    // Without an animation no end callback would come, so the state counts as done at once and the
    // next Execute names idle.
    _onDone = true;
    return;
  }
  _lastIndex = NextIndex();
  engine::Ref<SelfieState> self(this);
  Play(_animList[_lastIndex], false, [self] {
    if (self) self->_onDone = true;
  });
}

std::string SelfieState::Execute(float) { return _onDone ? StateMachine::IdleState : _stateName; }
