// ICondition: one requirement of an `UnlockCtrl`, carried as a component on the unlockable's own
// object.
#pragma once

#include <functional>

class ICondition {
 public:
  virtual ~ICondition() = default;
  // Registers a callback for when the condition becomes met.
  virtual void OnSuitable(std::function<void()> callback) = 0;
  virtual bool IsSuitable() = 0;
};
