/*
 * Counts jelly streams at their end, or dishes matching the viewer request at stream start; the
 * mission type read in Init decides which single topic is subscribed.
 */
#include "game/progression/MakeJellyMissionHandle.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/core/DataCache.h"
#include "game/core/ObserverTopic.h"
#include "game/core/ViewerRequest.h"

bool MakeJellyMissionHandle::Init(AssignedMission* mission) {
  if (!BaseMissionHandle::Init(mission)) return false;
  if (IsMissionComplete()) return true;
  // Must come before the subscription, which depends on the type read here.
  if (!ReadMissionType(missionType, "Mission Type is invalid", false)) return false;
  if (missionType == MissionType::MakeRequest)
    Subscribe(ObserverTopic::OnStartLiveGamePlay, &MakeJellyMissionHandle::OnStartLive);
  else Subscribe(ObserverTopic::OnEndLiveGamePlay, &MakeJellyMissionHandle::OnEndLive);
  return true;
}

void MakeJellyMissionHandle::OnEndLive(const std::any&) {
  if (DataCache::GameMode() == GamePlayMode::Jelly) IncreaseProgress(1);
}

void MakeJellyMissionHandle::OnStartLive(const std::any& data) {
  if (missionType != MissionType::MakeRequest || DataCache::GameMode() != GamePlayMode::Jelly) return;
  // The pointer form of any_cast gives null for another payload type instead of throwing, so such
  // an event is ignored.
  const auto* items = std::any_cast<std::vector<DecorItemSO*>>(&data);
  if (!items) return;
  ViewerRequest dish;
  dish.Items = *items;
  if (DataCache::RequestInfo().Equals(&dish)) IncreaseProgress(1);
}
