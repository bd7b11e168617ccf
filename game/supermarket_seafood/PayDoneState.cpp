/*
 * Shows the Done button on entry and hides it on exit; the state is suitable once the machine
 * reports everything scanned.
 */
#include "game/supermarket_seafood/PayDoneState.h"

#include "engine/core/GameObject.h"

void PayDoneState::EnterState() {
  if (_payMachine && _payMachine->DoneBtn()) _payMachine->DoneBtn()->gameObject().SetActive(true);
}

void PayDoneState::ExitState() {
  if (_payMachine && _payMachine->DoneBtn()) _payMachine->DoneBtn()->gameObject().SetActive(false);
}

bool PayDoneState::IsSuitable() { return _payMachine && _payMachine->IsScanAll(); }
