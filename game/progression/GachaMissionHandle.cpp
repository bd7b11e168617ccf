/*
 * Adds one step of mission progress for each OnGacha notice, subscribing only after the base Init
 * succeeds.
 */
#include "game/progression/GachaMissionHandle.h"

#include "game/core/ObserverTopic.h"

bool GachaMissionHandle::Init(AssignedMission* mission) {
  if (!BaseMissionHandle::Init(mission)) return false;
  Subscribe(ObserverTopic::OnGacha, &GachaMissionHandle::OnGacha);
  return true;
}

void GachaMissionHandle::OnGacha(const std::any&) { IncreaseProgress(1); }
