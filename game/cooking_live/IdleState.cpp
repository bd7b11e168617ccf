/*
 * Entry plays a looping wait animation and arms one delayed switch to another. Each Execute asks
 * FirstSuitable for a follow-up state and returns this state's own name when it gets an empty
 * string, which means staying. Exit cancels the pending call.
 */
#include "game/cooking_live/IdleState.h"

#include "engine/tween/Tweens.h"
#include "game/cooking_live/StateMachine.h"

IdleState::IdleState() {
  _stateName = StateMachine::IdleState;
  _nextStates = {StateMachine::BeforeEatState, StateMachine::SelfieState};
}

void IdleState::Fields(engine::FieldVisitor& v) {
  CharBaseState::Fields(v);
  v.Field("_timeHungry", _timeHungry);
}

void IdleState::EnterState() {
  Play(_firstShow ? StateMachine::Hungry : StateMachine::IdleState, true);
  _firstShow = false;
  // An entry without an exit in between would otherwise leave the earlier call pending beside the
  // new one.
  if (_leanId) engine::Tweens::Kill(_leanId);
  engine::Ref<IdleState> self(this);
  _leanId = engine::Tweens::DelayedCall(
                _timeHungry,
                [self] {
                  if (self) self->Play(StateMachine::Hungry1, true);
                },
                &gameObject())
                .id();
}

std::string IdleState::Execute(float) {
  std::string next = FirstSuitable({StateMachine::BeforeEatState, StateMachine::SelfieState});
  return next.empty() ? _stateName : next;
}

void IdleState::ExitState() {
  if (_leanId) engine::Tweens::Kill(_leanId);
  _leanId = 0;
}

bool IdleState::IsSuitable() {
  // With an item selected, a distance exactly equal to the limit is not suitable; it must be
  // greater.
  return !_stateMachine->IsSelectItem() || _stateMachine->Distance() > _stateMachine->DistanceBeforeEat();
}
