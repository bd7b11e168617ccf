// The SDK's service contracts: start steps, and the services told around a stop and continue.
#pragma once

#include "engine/core/Routine.h"

namespace Zelmar::ZelmarCore {

// One start step: a frame-stepped routine.
class IZInit {
 public:
  virtual ~IZInit() = default;
  virtual engine::Routine Init() = 0;
};

// Told before the game continues.
class IPioneerService {
 public:
  virtual ~IPioneerService() = default;
  virtual void OnPreContinue() = 0;
};

// Told after the game stops.
class ITerminalService {
 public:
  virtual ~ITerminalService() = default;
  virtual void OnPostStop() = 0;
};

}  // namespace Zelmar::ZelmarCore
