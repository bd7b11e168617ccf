/*
 * Switches the pay machine's scanner on when the state is entered and off when it is left, through
 * one helper that skips absent parts.
 */
#include "game/supermarket_seafood/WaitScanState.h"

#include "engine/core/GameObject.h"

void WaitScanState::SetScanner(bool on) {
  PayMachineCtrl* machine = _payMachine.Get();
  if (!machine) return;
  if (machine->Scan()) machine->Scan()->SetState(on ? IMGState::ON : IMGState::OFF);
  if (machine->ScanEffect()) machine->ScanEffect()->gameObject().SetActive(on);
  if (machine->Direct()) machine->Direct()->SetEnabled(on);
}

void WaitScanState::EnterState() { SetScanner(true); }

void WaitScanState::ExitState() { SetScanner(false); }

// Suitable just while a pay state exists and has a selected item.
bool WaitScanState::IsSuitable() { return _payState && _payState->SelectItem(); }
