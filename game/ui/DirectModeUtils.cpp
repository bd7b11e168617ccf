/*
 * Reads the sub-mode out of a mission's parameters, for decor missions only.
 */
#include "game/ui/DirectModeUtils.h"

#include "engine/core/Log.h"
#include "game/core/MissionSO.h"

std::optional<std::string> DirectModeUtils::GetSubMode(const MissionSO& mission) {
  if (mission.Mode != DirectMode::Decor) return std::nullopt;
  std::string itemType;
  if (mission.TryGetParam("itemType", itemType)) return itemType;
  // Only a decor mission without the parameter is logged; other modes have already returned
  // silently.
  engine::Log::Info("Direct mode decor not found");
  return std::nullopt;
}
