// MissionUtils: whether an assigned mission has reached its definition's amount.
#pragma once

#include "game/progression/DailyMission.h"
#include "game/progression/MissionData.h"

class MissionUtils {
 public:
  static bool IsFinished(const AssignedMission& mission) {
    const MissionSO* definition = MissionData::GetMission(mission.MissionID);
    return definition && mission.Progress >= definition->AmountRequired;
  }
};
