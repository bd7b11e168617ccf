/*
 * Adds one step of progress for each item change in the wanted category; Init must succeed first,
 * since it makes the subscription.
 */
#include "game/progression/DecorMissionHandle.h"

#include "engine/core/Log.h"
#include "game/core/ObserverTopic.h"
#include "game/progression/ItemDecorManager.h"

bool DecorMissionHandle::Init(AssignedMission* mission) {
  if (!BaseMissionHandle::Init(mission)) return false;
  if (!ReadMissionType(_missionType, "Decor Mission: Mission Type is invalid", false)) return false;
  // Comes last, so a mission refused by either check above never receives item changes.
  Subscribe(ObserverTopic::OnChangedItem, &DecorMissionHandle::OnChangedItem);
  return true;
}

void DecorMissionHandle::OnChangedItem(const std::any& data) {
  // The pointer form of any_cast gives null for a payload of another type instead of throwing.
  const auto* item = std::any_cast<ItemDecorManager::EquippedItem>(&data);
  if (!item) {
    engine::Log::Info("Decor Mission: No item selected");
    return;
  }
  if (engine::EnumToName(item->first) == Param("itemType")) IncreaseProgress(1);
}
