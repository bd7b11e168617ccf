/*
 * Shows or hides its own object by the mission manager's reward state; no manager means shown.
 */
#include "game/ui/DailyMissionNotice.h"

#include "engine/core/GameObject.h"
#include "game/progression/DailyMissionManager.h"

void DailyMissionNotice::Check() {
  DailyMissionManager* missions = DailyMissionManager::Instance();
  // An object hidden here gets no OnEnable until something outside activates it or calls Check.
  gameObject().SetActive(!(missions && missions->IsClaimedReward()));
}
