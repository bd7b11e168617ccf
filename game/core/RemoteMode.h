// RemoteMode: base of scene components switched on or off by one remote key at start-up
// (tracked, so the remote configuration's handling finds them without a walk of the scene).
#pragma once

#include <string>

#include "engine/core/Script.h"
#include "engine/core/Tracked.h"

class RemoteMode : public engine::Script, public engine::Tracked<RemoteMode> {
 public:
  virtual std::string Key() const = 0;
  virtual void SetActiveMode(bool active) = 0;
};
