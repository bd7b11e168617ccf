/*
 * Loops the waiting animation and blocks every transition until a delayed call clears _wait. After
 * that Execute asks the other states each frame and stays here while neither is suitable.
 */
#include "game/cooking_live/BeforeEatState.h"

#include "engine/tween/Tweens.h"
#include "game/cooking_live/StateMachine.h"

BeforeEatState::BeforeEatState() {
  _stateName = StateMachine::BeforeEatState;
  _nextStates = {StateMachine::EatingState, StateMachine::IdleState};
}

void BeforeEatState::Fields(engine::FieldVisitor& v) {
  CharBaseState::Fields(v);
  v.Field("_waitTime", _waitTime);
}

void BeforeEatState::EnterState() {
  _wait = true;
  Play(StateMachine::BeforeEatState, true);
  // A wait left from an earlier entry must not cut this one short.
  if (_waitId) engine::Tweens::Kill(_waitId);
  engine::Ref<BeforeEatState> self(this);
  // Bound to the game object as well as guarded by the Ref; the id is kept so that the next entry
  // can cancel this wait.
  _waitId = engine::Tweens::DelayedCall(
                _waitTime,
                [self] {
                  if (self) self->_wait = false;
                },
                &gameObject())
                .id();
}

std::string BeforeEatState::Execute(float) {
  if (_wait) return _stateName;
  // Eating is asked first, so it wins when both states are suitable.
  std::string next = FirstSuitable({StateMachine::EatingState, StateMachine::IdleState});
  return next.empty() ? _stateName : next;
}

bool BeforeEatState::IsSuitable() {
  // The limit is inclusive: a tool exactly at DistanceBeforeEat counts as near.
  return _stateMachine->IsSelectItem() && _stateMachine->Distance() <= _stateMachine->DistanceBeforeEat();
}
