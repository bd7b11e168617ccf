// SelectionLayoutCtrl: fills a list of slots from data, one slot per item, reusing inactive slot
// objects and creating new ones from a template only when none is free. Slots are never destroyed.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/MarkObject.h"
#include "game/ui/SlotCtrl.h"

class SelectionLayoutCtrl : public engine::Script {
  QUIMBEL_COMPONENT(SelectionLayoutCtrl, engine::Script)
 public:
  engine::Ref<MarkObject> _markObj;
  engine::Ref<engine::Transform> _holder;
  engine::Ref<SlotCtrl> _prefab;
  engine::Ref<engine::Transform> _currentSelect;
  engine::Ref<engine::Transform> _preSelect;
  std::vector<engine::Ref<SlotCtrl>> _slots;
  std::function<void(const std::any&)> _callOnSelect;

  void Fields(engine::FieldVisitor& v) override;
  // Hides every slot, keeps callOnSelect, then shows one slot per item in order.
  virtual bool SetItems(const std::vector<std::any>& items, std::function<void(const std::any&)> callOnSelect);
  virtual void ResetSlot(const std::vector<engine::Ref<SlotCtrl>>& slots);  // deactivates each slot
  // The first slot whose object is inactive, else a new copy of the template under holder whose
  // button selects it; a new slot is appended to slots.
  virtual SlotCtrl* GetSlot(SlotCtrl* prefab, engine::Transform* holder, std::vector<engine::Ref<SlotCtrl>>& slots);
  virtual void OnSelectItem(SlotCtrl* slot) {}  // a hook for derived layouts
};
