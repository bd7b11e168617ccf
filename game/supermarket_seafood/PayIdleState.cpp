/*
 * Entering idle clears the pay machine's display, and idle is suitable whenever no item is
 * selected.
 */
#include "game/supermarket_seafood/PayIdleState.h"

#include "engine/core/GameObject.h"

void PayIdleState::EnterState() {
  PayMachineCtrl* machine = _payMachine.Get();
  if (!machine) return;
  if (machine->DoneBtn()) machine->DoneBtn()->gameObject().SetActive(false);
  if (machine->Scan()) machine->Scan()->SetState(IMGState::OFF);
  if (machine->ScanEffect()) machine->ScanEffect()->gameObject().SetActive(false);
  if (machine->Direct()) machine->Direct()->SetEnabled(false);
}

bool PayIdleState::IsSuitable() {
  if (!_payState) return false;
  if (!_payState->SelectItem()) return true;
  // With an item selected, idle is reached only from Scan, and only beyond DistanceScan; a
  // distance equal to it does not count.
  return _payState->CurrentState() == PayMachineState::Scan && _payState->Distance() > _payState->DistanceScan();
}
