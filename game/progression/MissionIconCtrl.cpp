/*
 * Shows one picture of a mission row by hiding the whole list and then activating the icon whose
 * object name matches.
 */
#include "game/progression/MissionIconCtrl.h"

#include "engine/core/Log.h"

void MissionIconCtrl::Fields(engine::FieldVisitor& v) { v.Field("_missionIcons", _missionIcons); }

// A linear search that skips empty entries; of two icons with one name, the first is found.
MissionIcon* MissionIconCtrl::GetIcon(const std::string& iconName) const {
  for (const auto& icon : _missionIcons)
    if (icon && icon->IconName() == iconName) return icon.Get();
  return nullptr;
}

void MissionIconCtrl::HideAllIcons() {
  for (auto& icon : _missionIcons)
    if (icon) icon->HideIcon();
}

void MissionIconCtrl::ActiveIcon(const std::string& iconName, const std::optional<std::string>& subIcon) {
  // Hiding comes before the lookup, so an unknown name leaves the row without a picture.
  HideAllIcons();
  if (MissionIcon* icon = GetIcon(iconName)) icon->ActiveIcon(subIcon);
  else engine::Log::Info("Can't find icon: {}", iconName);
}

void MissionIconCtrl::HideIcon(const std::string& iconName) {
  if (MissionIcon* icon = GetIcon(iconName)) icon->HideIcon();
  else engine::Log::Info("Can't find icon: {}", iconName);
}
