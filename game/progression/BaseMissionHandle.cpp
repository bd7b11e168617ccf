/*
 * Carries one mission from assignment to completion. Init binds the shared record and its
 * definition, IncreaseProgress adds to that record, and the step that reaches the required amount
 * goes on to OnMissionComplete. Both pointers must be set before progress can count.
 */
#include "game/progression/BaseMissionHandle.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/core/LevelUtils.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/MissionData.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/progression/UnlockModeCtrl.h"
#include "game/ui/UIManager.h"

// Both pointers are stored even when the result is false; a null in either one makes
// IncreaseProgress return at its first check.
bool BaseMissionHandle::Init(AssignedMission* mission) {
  _Mission = mission;
  _MissionSo = mission ? MissionData::GetMission(mission->MissionID) : nullptr;
  return _Mission && _MissionSo;
}

bool BaseMissionHandle::IsMissionComplete() const {
  return _Mission && _MissionSo && _Mission->Progress >= _MissionSo->AmountRequired;
}

void BaseMissionHandle::IncreaseProgress(int value) {
  if (!_Mission || !_MissionSo) return;
  UIManager* ui = UIManager::Instance();
  UnlockModeCtrl* unlock = ui ? ui->Get<UnlockModeCtrl>() : nullptr;
  // The level gate applies only when the unlock controller is found; without it, progress counts
  // at any level.
  if (unlock && LevelUtils::GetUserLevel() < unlock->_dailyMissionRequireLv) return;
  // Checked before adding so that completion is reported once: with 5 required, 4 + 3 gives 7 and
  // completes, and the next call stops here.
  if (IsMissionComplete()) return;
  engine::Log::Info("IncreaseProgress: {}", _Mission->MissionID);
  // Added in 64 bits because int overflow is undefined: 5 + INT_MAX is clamped to INT_MAX.
  const long long sum = static_cast<long long>(_Mission->Progress) + value;
  _Mission->Progress = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  if (IsMissionComplete()) OnMissionComplete();
}

void BaseMissionHandle::OnMissionComplete() {
  engine::Log::Info("Mission {} is complete!", _Mission->MissionID);
  DailyMissionManager* manager = DailyMissionManager::Instance();
  FirebaseTrackingEvent::LogEvent2Param("mission_completed", "mission_day",
                                        std::to_string(manager ? manager->IndexDay() : 0), "mission_ID",
                                        _MissionSo->name());
  engine::Log::Info("mission_completed");
  if (manager) manager->SaveData();
  UIManager* ui = UIManager::Instance();
  if (MissionNotifyCtrl* notices = ui ? ui->Get<MissionNotifyCtrl>() : nullptr) notices->AddCompleteMission(_MissionSo);
}

std::string BaseMissionHandle::Param(const std::string& key) const {
  std::string value;
  if (_MissionSo && _MissionSo->TryGetParam(key, value)) return value;
  engine::Log::Error("Mission {}: the parameter '{}' is missing", _MissionSo ? _MissionSo->name() : "?", key);
  return value;
}
