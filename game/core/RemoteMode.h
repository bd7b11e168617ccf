// RemoteMode: base of scene components switched on or off by one remote key at start-up.
#pragma once

#include <string>

#include "engine/core/Script.h"

class RemoteMode : public engine::Script {
 public:
  virtual std::string Key() const = 0;
  virtual void SetActiveMode(bool active) = 0;
};
