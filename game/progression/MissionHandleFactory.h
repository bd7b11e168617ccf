// MissionHandleFactory: adds the mission handle of a mode to an object.
#pragma once

#include "engine/core/GameObject.h"
#include "game/core/DirectMode.h"
#include "game/progression/BaseMissionHandle.h"

class MissionHandleFactory {
 public:
  // Throws std::out_of_range naming "mode" for a value outside the modes.
  static BaseMissionHandle* CreateMissionHandle(engine::GameObject& object, DirectMode mode);
};
