// MissionIconCtrl: a mission row's pictures; one is shown at a time, found by its name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/progression/MissionIcon.h"

class MissionIconCtrl : public engine::Script {
  QUIMBEL_COMPONENT(MissionIconCtrl, engine::Script)
 public:
  std::vector<engine::Ref<MissionIcon>> _missionIcons;

  void Fields(engine::FieldVisitor& v) override;
  void ActiveIcon(const std::string& iconName, const std::optional<std::string>& subIcon);
  void HideIcon(const std::string& iconName);
  void HideAllIcons();
  MissionIcon* GetIcon(const std::string& iconName) const;
};
