// IngredientSelectionLayout: a picker of ingredients; a choice hides the picker and reports it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/IngredientSlot.h"

// Keeps its slots between uses, so Init can be called again with another list and callback; the
// new callback replaces the old one.
class IngredientSelectionLayout : public engine::Script {
  QUIMBEL_COMPONENT(IngredientSelectionLayout, engine::Script)
 public:
  engine::Ref<IngredientSlot> _prefab;
  engine::Ref<engine::Transform> _holder;
  std::function<void(IngredientSO*)> callOnSelect;

  void Fields(engine::FieldVisitor& v) override;
  bool Init(const std::vector<IngredientSO*>& list, std::function<void(IngredientSO*)> onSelect);
  const std::vector<engine::Ref<IngredientSlot>>& Items() const { return _items; }
  void OnSelectItem(IngredientSlot* slot);

 private:
  // The pool, which grows but does not shrink. Inactive entries are free, and Items() returns them
  // too, so its size can exceed the last list's.
  std::vector<engine::Ref<IngredientSlot>> _items;
};
