// PayStateBase: a state of the self-checkout's PayMachineState. At creation it takes its name and
// the states it may move to, and the machine and its state machine from its own object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/CharBaseState.h"
#include "game/supermarket_seafood/PayMachineCtrl.h"
#include "game/supermarket_seafood/PayMachineState.h"

class PayStateBase : public CharBaseState {
  QUIMBEL_COMPONENT(PayStateBase, CharBaseState)
 public:
  // Not busy: the first of the next states that is suitable now, else this state.
  std::string Execute(float dt) override;

 protected:
  PayStateBase(std::string name, std::vector<std::string> nextStates)
      : name_(std::move(name)), next_(std::move(nextStates)) {}
  PayStateBase() = default;
  void Awake() override;
  std::string NextState() const;

  engine::Ref<PayMachineCtrl> _payMachine;
  engine::Ref<PayMachineState> _payState;

 private:
  std::string name_;
  std::vector<std::string> next_;
};
