/*
 * Keeps one slot of a board selected and reports the player's choices by slot name. Setup restores
 * a selection silently through SelectWithoutEvent, while presses go through OnSelectSlot, which
 * also raises onSelect. Both share _curSelect, so choosing the current slot again does nothing.
 */
#include "game/progression/SelectionBoardCtrl.h"

namespace DecorRoomMode {

void SelectionBoardCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_slots", _slots);
  v.Field("_markObject", _markObject);
}

void SelectionBoardCtrl::Awake() {
  engine::Ref<SelectionBoardCtrl> self(this);
  for (const auto& slot : _slots)
    if (slot)
      slot->onSelect.Add(this, [self](SelectionSlot* pressed) {
        if (self) self->OnSelectSlot(pressed);
      });
}

void SelectionBoardCtrl::Setup(FurnitureSO* so, const std::string& selected) {
  // Cleared first because SelectWithoutEvent ignores the current slot; otherwise setting up again
  // with the same name would not place the mark. If no name matches, the selection stays null.
  _curSelect = nullptr;
  _furnitureSo = so;
  const int variants = so ? so->VariantCount() : 0;
  SelectionSlot* chosen = nullptr;
  for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
    SelectionSlot* slot = _slots[static_cast<std::size_t>(i)].Get();
    if (!slot) continue;
    if (i < variants) slot->SetIcon(so->GetItemAt(i));
    if (slot->gameObject().name() == selected) chosen = slot;
  }
  SelectWithoutEvent(chosen);
}

void SelectionBoardCtrl::MoveMark(SelectionSlot* slot) {
  if (!_markObject || !slot) return;
  _markObject->gameObject().SetActive(true);
  _markObject->transform().SetParent(&slot->transform(), false);
}

void SelectionBoardCtrl::SelectWithoutEvent(SelectionSlot* slot) {
  if (!slot || _curSelect.Get() == slot) return;
  _curSelect = slot;
  MoveMark(slot);
}

void SelectionBoardCtrl::OnSelectSlot(SelectionSlot* slot) {
  if (!slot || _curSelect.Get() == slot) return;
  _curSelect = slot;
  MoveMark(slot);
  // Raised last, so a handler already sees the new _curSelect.
  onSelect.Invoke(slot->gameObject().name());
}

}  // namespace DecorRoomMode
