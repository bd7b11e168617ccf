// DailyMissionManager: the day's set of daily missions. The home screen asks it for the day's
// index in the schedule and whether today's reward has been claimed; until a set is held, the
// saved set is read once and kept when it was made for today.
#pragma once

#include <optional>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/core/SingletonDontDestroy.h"
#include "game/progression/DailyMission.h"

class DailyMissionManager : public SingletonDontDestroy<DailyMissionManager> {
  QUIMBEL_COMPONENT(DailyMissionManager, engine::Script)

 public:
  static std::string GetSavePath() { return "daily_mission.json"; }

  // The day number since the first day of the schedule; 0 until a set is assigned in this run.
  int IndexDay() const { return _indexDay; }
  void SetIndexDay(int day) { _indexDay = day; }

  bool IsClaimedReward();  // false without a set of today
  // Whether the set was made for today's local date.
  static bool IsValidDailyMission(const std::optional<DailyMission>& mission);

 private:
  std::optional<DailyMission> _DailyMission;
  bool _triedSaved = false;
  int _indexDay = 0;
};
