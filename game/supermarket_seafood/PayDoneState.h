// PayDoneState "done": every product is scanned; the Done button is shown. Final.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/PayStateBase.h"

class PayDoneState : public PayStateBase {
  QUIMBEL_COMPONENT(PayDoneState, PayStateBase)
 public:
  PayDoneState() : PayStateBase(PayMachineState::Done, {}) {}
  void EnterState() override;
  void ExitState() override;
  bool IsSuitable() override;  // nothing remains to scan
};
