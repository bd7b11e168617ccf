/*
 * Keeps a pool of slots and fills it from a data list: SetItems hides the old slots, then asks
 * GetSlot for one per item. A slot's active flag is the pool's record of whether it is free, so a
 * slot must be shown before the next one is requested. A click ends in OnSelectItem, which does
 * nothing in this class.
 */
#include "game/ui/SelectionLayoutCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

void SelectionLayoutCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_markObj", _markObj);
  v.Field("_holder", _holder);
  v.Field("_prefab", _prefab);
  v.Field("_currentSelect", _currentSelect);
  v.Field("_preSelect", _preSelect);
  v.Field("_slots", _slots);
}

bool SelectionLayoutCtrl::SetItems(const std::vector<std::any>& items,
                                   std::function<void(const std::any&)> callOnSelect) {
  ResetSlot(_slots);
  _callOnSelect = std::move(callOnSelect);
  for (const std::any& item : items) {
    SlotCtrl* slot = GetSlot(_prefab.Get(), _holder.Get(), _slots);
    if (!slot) return false;
    // With 3 slots in the pool and 5 items, the first 3 are reused and 2 are created; a later list
    // of 2 leaves 3 hidden.
    slot->gameObject().SetActive(true);
    slot->Init(item);
  }
  return true;
}

void SelectionLayoutCtrl::ResetSlot(const std::vector<engine::Ref<SlotCtrl>>& slots) {
  for (const auto& slot : slots)
    if (slot) slot->gameObject().SetActive(false);
}

SlotCtrl* SelectionLayoutCtrl::GetSlot(SlotCtrl* prefab, engine::Transform* holder,
                                       std::vector<engine::Ref<SlotCtrl>>& slots) {
  for (const auto& slot : slots)
    if (slot && !slot->gameObject().activeSelf()) return slot.Get();
  if (!prefab) {
    engine::Log::Error("SelectionLayoutCtrl on '{}' has no slot template", path());
    return nullptr;
  }
  SlotCtrl* slot = engine::Instantiate(prefab, holder ? &holder->gameObject() : &gameObject());
  if (!slot) return nullptr;
  auto* button = slot->GetComponent<engine::Button>();
  if (!button) button = slot->GetComponentInChildren<engine::Button>(true);
  if (button) {
    engine::Ref<SelectionLayoutCtrl> self(this);
    engine::Ref<SlotCtrl> target(slot);
    // The click is wired once, at creation, so reusing the slot does not add a second handler.
    button->onClick.Add(this, [self, target] {
      if (self && target) self->OnSelectItem(target.Get());
    });
  }
  slots.emplace_back(slot);
  return slot;
}
