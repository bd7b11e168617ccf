// IStateMachine: the contract of a string-keyed state machine.
#pragma once

#include <string>

class IState;

class IStateMachine {
 public:
  virtual ~IStateMachine() = default;
  virtual std::string CurrentState() const = 0;
  virtual void ChangeState(const std::string& newState) = 0;
  virtual IState* GetState(const std::string& stateName) = 0;
};
