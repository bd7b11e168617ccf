// MissionData: the table of daily-mission definitions by id, loaded once from "SO/Missions/".
#pragma once

#include <map>

#include "game/core/MissionSO.h"

class MissionData {
 public:
  static constexpr const char* kPath = "SO/Missions/";
  // Adds every definition under the folder; true. Throws std::invalid_argument on an id already
  // in the table (two assets with one id, or a second call).
  static bool LoadData();
  static MissionSO* GetMission(int id);  // null when absent
  static const std::map<int, MissionSO*>& Missions();
};
