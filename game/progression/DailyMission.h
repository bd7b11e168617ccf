// DailyMission: the saved set of one day ("daily_mission.json"): the assigned missions with their
// progress, the reward text, the local date the set was made for ("yyyy-MM-dd") and whether its
// reward has been claimed.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/SavedNumbers.h"
#include "engine/text/DateTime.h"
#include "game/core/MissionSO.h"

struct AssignedMission {
  int MissionID = 0;
  int Progress = 0;
  bool IsClaimed = false;
  std::vector<std::string> Params;
};
inline void to_json(nlohmann::json& j, const AssignedMission& m) {
  j = {{"MissionID", m.MissionID}, {"Progress", m.Progress}, {"IsClaimed", m.IsClaimed}, {"Params", m.Params}};
}
// Missing members keep their defaults; numbers beyond 32 bits saturate with a warning.
inline void from_json(const nlohmann::json& j, AssignedMission& m) {
  const AssignedMission def;
  m.MissionID = engine::IntMember(j, "MissionID", def.MissionID);
  m.Progress = engine::IntMember(j, "Progress", def.Progress);
  m.IsClaimed = j.value("IsClaimed", def.IsClaimed);
  m.Params = j.value("Params", def.Params);
}

struct DailyMission {
  std::vector<AssignedMission> Missions;
  std::string Reward;
  std::string AssignedDate;
  bool IsClaimed = false;

  DailyMission() = default;
  // One assignment per definition, in order, made today; no reward.
  explicit DailyMission(const std::vector<MissionSO*>& missions)
      : AssignedDate(engine::DateTime::Today().ToString("yyyy-MM-dd")) {
    for (const MissionSO* mission : missions)
      if (mission) Missions.push_back({mission->ID, 0, false, {}});
  }
  // The same for an authored list, with its reward.
  explicit DailyMission(const MissionList& list) : DailyMission(list.Missions) { Reward = list.Reward; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyMission, Missions, Reward, AssignedDate, IsClaimed)
