// MissionIcon: one mission picture, named by its object; SubMissionIcon shows one of its
// sub-pictures by name; CustomerMissionIcon shows a part-time customer's portrait.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

// Gives MissionIconCtrl one interface for pictures of different kinds: it finds an icon by
// IconName, then calls ActiveIcon with an optional name that each class interprets for itself. The
// base class ignores that name, one subclass matches it against object names, and the other parses
// it as a customer number. Renaming the object changes what lookups find.
class MissionIcon : public engine::Script {
  QUIMBEL_COMPONENT(MissionIcon, engine::Script)
 public:
  std::string IconName() const { return gameObject().name(); }
  virtual void ActiveIcon(const std::optional<std::string>& subIconName);
  virtual void HideIcon();
};

class SubMissionIcon : public MissionIcon {
  QUIMBEL_COMPONENT(SubMissionIcon, MissionIcon)
 public:
  // Compared by object name; empty entries are skipped and the first match is shown.
  std::vector<engine::Ref<engine::GameObject>> _icons;

  void Fields(engine::FieldVisitor& v) override;
  void ActiveIcon(const std::optional<std::string>& subIconName) override;
};

class CustomerMissionIcon : public MissionIcon {
  QUIMBEL_COMPONENT(CustomerMissionIcon, MissionIcon)
 public:
  engine::Ref<engine::Image> _icon;

  void Fields(engine::FieldVisitor& v) override;
  void ActiveIcon(const std::optional<std::string>& subIconName) override;
};
