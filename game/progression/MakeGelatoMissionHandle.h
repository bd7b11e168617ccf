// MakeGelatoMissionHandle: gelato live streams.
#pragma once

#include "game/progression/BaseMissionHandle.h"

class MakeGelatoMissionHandle : public BaseMissionHandle {
  QUIMBEL_COMPONENT(MakeGelatoMissionHandle, BaseMissionHandle)
 public:
  // False only when the base Init fails; a finished mission gives true but subscribes to nothing.
  bool Init(AssignedMission* mission) override;

 private:
  void OnEndLive(const std::any& data);
};
