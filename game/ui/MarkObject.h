// MarkObject: a selection marker that snaps to the centre of whatever object it is moved under,
// at the sibling position its display type asks for.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class MarkObject : public engine::Script {
  QUIMBEL_COMPONENT(MarkObject, engine::Script)
 public:
  enum class DisplayType { Non = 0, OnBackground = 1, Lowest = 2, Highest = 3 };

  DisplayType _displayType = DisplayType::OnBackground;

  void Fields(engine::FieldVisitor& v) override;
  // OnBackground: sibling index 1; Lowest: first child; Highest: last child; Non: unchanged.
  virtual void ChangeSibling(DisplayType type);
  virtual void UpdateTransform();  // local position 0, scale 1

 protected:
  void OnTransformParentChanged() override;
};

QUIMBEL_ENUM_NAMES(MarkObject::DisplayType, {MarkObject::DisplayType::Non, "Non"},
                   {MarkObject::DisplayType::OnBackground, "OnBackground"}, {MarkObject::DisplayType::Lowest, "Lowest"},
                   {MarkObject::DisplayType::Highest, "Highest"})
