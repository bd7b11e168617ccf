/*
 * Selects a tag by exact name in one pass over the object's children.
 */
#include "game/progression/DailyMissionTagCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void DailyMissionTagCtrl::ActiveTag(const std::string& tagName) {
  // Cleared first, so that an empty active_ after the loop means no match rather than a leftover
  // from an earlier call.
  active_.clear();
  gameObject().SetActive(true);
  for (engine::GameObject* child : gameObject().Children()) {
    const bool match = child->name() == tagName;
    child->SetActive(match);
    if (match) active_ = tagName;
  }
  if (active_.empty()) engine::Log::Warning("DailyMissionTagCtrl on '{}': no tag named '{}'", path(), tagName);
}
