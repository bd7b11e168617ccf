// IState: one state of a string-keyed state machine; its per-frame step names the next state.
#pragma once

#include <string>
#include <vector>

class IState {
 public:
  virtual ~IState() = default;
  virtual std::string StateName() const = 0;
  virtual std::vector<std::string> CrossStates() const = 0;
  virtual std::vector<std::string> NextStates() const = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual std::string OnUpdate(float deltaTime) = 0;  // the state to be in next; its own name to stay
  virtual bool IsSuitable() = 0;
};
