// PartimeJobMissionHandle: exact cups served (Selling), or happy customers (Satisfaction): the
// assignment's own target customer ("target" "one"), drawn once and kept in the saved set, or
// whole shifts ("all").
#pragma once

#include "game/progression/BaseMissionHandle.h"

class PartimeJobMissionHandle : public BaseMissionHandle {
  QUIMBEL_COMPONENT(PartimeJobMissionHandle, BaseMissionHandle)
 public:
  enum class MissionType { Selling = 0, Satisfaction = 1 };
  MissionType missionType = MissionType::Selling;

  bool Init(AssignedMission* mission) override;

 private:
  void OnSellingTea(const std::any& data);
  void OnSellingComplete(const std::any& data);
};
QUIMBEL_ENUM_NAMES(PartimeJobMissionHandle::MissionType, {PartimeJobMissionHandle::MissionType::Selling, "Selling"},
                   {PartimeJobMissionHandle::MissionType::Satisfaction, "Satisfaction"})
