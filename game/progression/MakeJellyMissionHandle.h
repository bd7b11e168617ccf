// MakeJellyMissionHandle: jelly live streams (Livestream) or jelly dishes that meet the pending
// viewer request at the start of their live stream (MakeRequest).
#pragma once

#include "game/progression/BaseMissionHandle.h"

class MakeJellyMissionHandle : public BaseMissionHandle {
  QUIMBEL_COMPONENT(MakeJellyMissionHandle, BaseMissionHandle)
 public:
  enum class MissionType { Livestream = 0, MakeRequest = 1 };
  MissionType missionType = MissionType::Livestream;

  bool Init(AssignedMission* mission) override;

 private:
  void OnEndLive(const std::any& data);
  void OnStartLive(const std::any& data);
};
QUIMBEL_ENUM_NAMES(MakeJellyMissionHandle::MissionType, {MakeJellyMissionHandle::MissionType::Livestream, "Livestream"},
                   {MakeJellyMissionHandle::MissionType::MakeRequest, "MakeRequest"})
