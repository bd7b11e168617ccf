// PayIdleState "idle": the machine waits for a product to be grabbed; scanner off, no beam, no arrow.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/PayStateBase.h"

class PayIdleState : public PayStateBase {
  QUIMBEL_COMPONENT(PayIdleState, PayStateBase)
 public:
  PayIdleState() : PayStateBase(PayMachineState::Idle, {PayMachineState::WaitScan}) {}
  void EnterState() override;
  // Nothing held, or (while scanning) the held view has left the scanner.
  bool IsSuitable() override;
};
