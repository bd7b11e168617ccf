/*
 * Adds one step of progress for each live stream that ends in Gelato mode, and listens only if the
 * mission is still incomplete after the base Init.
 */
#include "game/progression/MakeGelatoMissionHandle.h"

#include "game/core/DataCache.h"
#include "game/core/ObserverTopic.h"

bool MakeGelatoMissionHandle::Init(AssignedMission* mission) {
  if (!BaseMissionHandle::Init(mission)) return false;
  if (!IsMissionComplete()) Subscribe(ObserverTopic::OnEndLiveGamePlay, &MakeGelatoMissionHandle::OnEndLive);
  return true;
}

void MakeGelatoMissionHandle::OnEndLive(const std::any&) {
  if (DataCache::GameMode() == GamePlayMode::Gelato) IncreaseProgress(1);
}
