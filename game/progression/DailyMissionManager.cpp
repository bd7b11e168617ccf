#include "game/progression/DailyMissionManager.h"

#include "engine/text/DateTime.h"
#include "game/core/JsonDataService.h"

bool DailyMissionManager::IsValidDailyMission(const std::optional<DailyMission>& mission) {
  if (!mission) return false;
  auto date = engine::DateTime::TryParseExact(mission->AssignedDate, "yyyy-MM-dd");
  return date && date->Date() == engine::DateTime::Today().Date();
}

bool DailyMissionManager::IsClaimedReward() {
  if (!_DailyMission && !_triedSaved) {
    _triedSaved = true;
    std::optional<DailyMission> saved = JsonDataService().LoadData<DailyMission>(GetSavePath());
    if (IsValidDailyMission(saved)) _DailyMission = std::move(saved);
  }
  return _DailyMission && _DailyMission->IsClaimed;
}
