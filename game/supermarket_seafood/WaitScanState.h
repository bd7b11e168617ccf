// WaitScanState "wait-scan": a product is held; the scanner is on, its beam and the arrow shown.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/PayStateBase.h"

class WaitScanState : public PayStateBase {
  QUIMBEL_COMPONENT(WaitScanState, PayStateBase)
 public:
  WaitScanState() : PayStateBase(PayMachineState::WaitScan, {PayMachineState::Idle, PayMachineState::Scan}) {}
  void EnterState() override;
  void ExitState() override;
  bool IsSuitable() override;  // a view is held

 private:
  void SetScanner(bool on);
};
