// MissionSO: one mission definition, its ID read from the asset's name; MissionList: one day's
// missions with their reward; FixedDailyMissionSO: the fixed schedule, one list per day.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/OrderedMap.h"
#include "game/core/DirectMode.h"

enum class MissionLevelType { Normal = 0, Medium = 1, Hard = 2 };
QUIMBEL_ENUM_NAMES(MissionLevelType, {MissionLevelType::Normal, "Normal"}, {MissionLevelType::Medium, "Medium"},
                   {MissionLevelType::Hard, "Hard"})

class MissionSO : public engine::Asset {
 public:
  int ID = 0;  // the asset's name as an integer
  std::string IconId;
  MissionLevelType Level = MissionLevelType::Normal;
  DirectMode Mode = DirectMode::MakeJelly;
  int AmountRequired = 0;
  std::string Description;  // localization key, may hold "{0}"
  std::string MissionType;  // a member name of the handle's own mission kinds
  engine::OrderedMap<std::string, std::string> Params;

  void Fields(engine::FieldVisitor& v) {
    v.Field("IconId", IconId);
    v.Field("Level", Level);
    v.Field("Mode", Mode);
    v.Field("AmountRequired", AmountRequired);
    v.Field("Description", Description);
    v.Field("MissionType", MissionType);
    v.Field("Params", Params);
  }

  bool TryGetParam(const std::string& key, std::string& value) const { return Params.TryGetValue(key, value); }
  // Sets ID from an asset name; logs "Mission ID is invalid!" and keeps 0 when it is no integer.
  void ReadID(const std::string& assetName);
};

struct MissionList {
  std::vector<MissionSO*> Missions;
  std::string Reward;  // a reward string

  void Fields(engine::FieldVisitor& v) {
    v.Field("Missions", Missions);
    v.Field("Reward", Reward);
  }
};

class FixedDailyMissionSO : public engine::Asset {
 public:
  std::vector<MissionList> DayMissions;  // by day index from 0

  void Fields(engine::FieldVisitor& v) { v.Field("DayMissions", DayMissions); }
};

// Registers MissionSO (with its ID from the file name) and FixedDailyMissionSO.
void RegisterMissionAssets();
