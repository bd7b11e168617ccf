/*
 * Fills the picker from a pool of slots: Init hides every slot, then takes an inactive one for
 * each ingredient and instantiates another only when none is free. A click reaches OnSelectItem,
 * which passes the slot's current Info to the callback of the latest Init.
 */
#include "game/cooking_live/IngredientSelectionLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"

void IngredientSelectionLayout::Fields(engine::FieldVisitor& v) {
  v.Field("_prefab", _prefab);
  v.Field("_holder", _holder);
}

bool IngredientSelectionLayout::Init(const std::vector<IngredientSO*>& list,
                                     std::function<void(IngredientSO*)> onSelect) {
  callOnSelect = std::move(onSelect);
  for (const auto& slot : _items)
    if (slot) slot->gameObject().SetActive(false);
  for (IngredientSO* so : list) {
    IngredientSlot* slot = nullptr;
    for (const auto& s : _items)
      if (s && !s->gameObject().activeSelf()) {
        slot = s.Get();
        break;
      }
    if (!slot) {
      if (!_prefab) return true;
      slot = engine::Instantiate(_prefab.Get(), _holder ? &_holder->gameObject() : &gameObject());
      if (!slot) return true;
      engine::Ref<IngredientSelectionLayout> self(this);
      engine::Ref<IngredientSlot> ref(slot);
      // Connected once, at creation; a reused slot needs no new handler because Info is read at
      // click time.
      if (auto* button = slot->GetComponent<engine::Button>())
        button->onClick.Add(slot, [self, ref] {
          if (self && ref) self->OnSelectItem(ref.Get());
        });
      _items.emplace_back(slot);
    }
    // Activation also marks the slot as taken for the next search.
    slot->gameObject().SetActive(true);
    slot->Init(so);
  }
  return true;
}

void IngredientSelectionLayout::OnSelectItem(IngredientSlot* slot) {
  // Hidden before the callback runs, so a callback that reactivates the picker is not undone.
  gameObject().SetActive(false);
  if (callOnSelect && slot) callOnSelect(slot->Info);
}
