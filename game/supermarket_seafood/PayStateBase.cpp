/*
 * Asks the permitted next states in list order whether they are suitable, so earlier names win;
 * with no match or no state machine, the current state stays.
 */
#include "game/supermarket_seafood/PayStateBase.h"

void PayStateBase::Awake() {
  CharBaseState::Awake();
  _stateName = name_;
  _nextStates = next_;
  _payMachine = GetComponent<PayMachineCtrl>();
  _payState = GetComponent<PayMachineState>();
}

std::string PayStateBase::NextState() const {
  for (const std::string& name : _nextStates) {
    CharBaseState* state = _payState ? _payState->GetState(name) : nullptr;
    if (state && state->IsSuitable()) return name;
  }
  return _stateName;
}

std::string PayStateBase::Execute(float) { return NextState(); }
