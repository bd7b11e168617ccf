// DecorMissionHandle: items equipped in the decor category its "itemType" parameter names
// (an item already owned counts too).
#pragma once

#include "game/progression/BaseMissionHandle.h"

class DecorMissionHandle : public BaseMissionHandle {
  QUIMBEL_COMPONENT(DecorMissionHandle, BaseMissionHandle)
 public:
  enum class MissionType { ChangedItem = 0 };
  MissionType _missionType = MissionType::ChangedItem;

  bool Init(AssignedMission* mission) override;

 private:
  void OnChangedItem(const std::any& data);
};
QUIMBEL_ENUM_NAMES(DecorMissionHandle::MissionType, {DecorMissionHandle::MissionType::ChangedItem, "ChangedItem"})
