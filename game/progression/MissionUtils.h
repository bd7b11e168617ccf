// MissionUtils: whether an assigned mission has reached its definition's amount, and the
// sub-picture of its row.
#pragma once

#include <optional>
#include <string>

#include "game/progression/DailyMission.h"
#include "game/progression/MissionData.h"

class MissionUtils {
 public:
  static bool IsFinished(const AssignedMission& mission) {
    const MissionSO* definition = MissionData::GetMission(mission.MissionID);
    return definition && mission.Progress >= definition->AmountRequired;
  }
  // A part-time Satisfaction mission's target customer, a Decor mission's "itemType"; else none.
  static std::optional<std::string> GetSubIcon(const AssignedMission& mission) {
    const MissionSO* definition = MissionData::GetMission(mission.MissionID);
    if (!definition) return std::nullopt;
    if (definition->Mode == DirectMode::PartimeJob && definition->MissionType == "Satisfaction" &&
        !mission.Params.empty())
      return mission.Params.front();
    std::string itemType;
    if (definition->Mode == DirectMode::Decor && definition->TryGetParam("itemType", itemType)) return itemType;
    return std::nullopt;
  }
};
