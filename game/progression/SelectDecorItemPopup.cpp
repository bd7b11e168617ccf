/*
 * Binds one furniture location to a row of variant slots and keeps the piece, the listeners and
 * the room's HUD in step with the choice. Setup stores the location and fills the slots; it and
 * the slot presses both end in OnSelectSlot, which raises onSelected and then changes the piece.
 * Showing and hiding go through the base popup, with the HUD switched in the callback handed to
 * it. Hiding also reports a purchase that the process popup still holds.
 */
#include "game/progression/SelectDecorItemPopup.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/core/UserData.h"
#include "game/progression/DecorRoomModePanel.h"
#include "game/progression/DecorRoomProcessPopup.h"
#include "game/ui/UIManager.h"

namespace DecorRoomMode {

namespace {
DecorRoomModePanel* Panel() { return UIManager::Instance()->Get<DecorRoomModePanel>(); }
}  // namespace

void SelectDecorItemPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_slots", _slots);
  v.Field("_markObject", _markObject);
}

void SelectDecorItemPopup::Awake() {
  Popup::Awake();
  engine::Ref<SelectDecorItemPopup> self(this);
  // The handler holds a Ref and tests it before the call, rather than relying on a raw this. Empty
  // entries in the list are skipped here and in Setup.
  for (const auto& slot : _slots)
    if (slot)
      slot->onSelect.Add(this, [self](SelectionSlot* pressed) {
        if (self) self->OnSelectSlot(pressed);
      });
}

// A null location, or one without data, counts as zero variants: every slot is hidden and nothing
// is selected. With 5 slots and 3 variants, slots 0 to 2 get icons and are shown while 3 and 4 are
// hidden. An index of 3 would then be stored but select nothing.
SelectDecorItemPopup* SelectDecorItemPopup::Setup(FurnitureCtrl* furnitureCtrl, int index) {
  _furnitureCtrl = furnitureCtrl;
  _curSelectIndex = index;
  FurnitureSO* so = furnitureCtrl ? furnitureCtrl->So() : nullptr;
  const int variants = so ? so->VariantCount() : 0;
  for (int i = 0; i < static_cast<int>(_slots.size()) && i < variants; ++i)
    if (_slots[static_cast<std::size_t>(i)]) _slots[static_cast<std::size_t>(i)]->SetIcon(so->GetItemAt(i));
  // Slots beyond the piece's variants are not offered.
  for (int i = 0; i < static_cast<int>(_slots.size()); ++i)
    if (_slots[static_cast<std::size_t>(i)]) _slots[static_cast<std::size_t>(i)]->gameObject().SetActive(i < variants);
  engine::Log::Info("select: {}", index);
  // The starting variant takes the same path as a press, so onSelected fires during Setup and
  // listeners must cope with a choice the player did not make.
  if (index >= 0 && index < static_cast<int>(_slots.size()) && index < variants)
    OnSelectSlot(_slots[static_cast<std::size_t>(index)].Get());
  return this;
}

void SelectDecorItemPopup::OnSelectSlot(SelectionSlot* slot) {
  if (!slot || !_furnitureCtrl) return;
  int at = -1;
  // The position in the list is the variant index, since a slot does not know its own. A slot from
  // outside the list leaves -1 and is ignored.
  for (int i = 0; i < static_cast<int>(_slots.size()); ++i)
    if (_slots[static_cast<std::size_t>(i)].Get() == slot) at = i;
  if (at < 0) return;
  _curSelectIndex = at;
  // Listeners run before ChangeUse is called on the piece.
  onSelected.Invoke(_furnitureCtrl->Id(), _curSelectIndex);
  _furnitureCtrl->ChangeUse(_curSelectIndex, nullptr, false);
  if (_markObject) _markObject->transform().SetParent(&slot->transform(), false);
}

void SelectDecorItemPopup::ShowPopup(std::function<void()> callback) {
  // An active popup skips the base show, so the callback runs at once and the HUD is left as it
  // is.
  if (gameObject().activeSelf()) {
    if (callback) callback();
    return;
  }
  Popup::ShowPopup([callback = std::move(callback)] {
    if (DecorRoomModePanel* panel = Panel()) panel->SetActiveUI(false);
    if (callback) callback();
  });
}

void SelectDecorItemPopup::HidePopup(std::function<void()> callback) {
  auto* process = UIManager::Instance()->Get<DecorRoomProcessPopup>();
  FurnitureCtrl* bought = process ? process->BoughtFurniture() : nullptr;
  // The event is sent before the base hide starts. The theme is the variant recorded in the user
  // data at that moment, and the item index falls back to 0 without a panel.
  if (bought && bought->So()) {
    DecorRoomModePanel* panel = Panel();
    FurnitureSO* so = bought->So();
    const int theme = UserData::Instance().GetUsedFurniture(so->RoomId, so->name());
    FirebaseTrackingEvent::LogWithParameters("buy_item_decor",
                                             {{"stt_item", std::to_string(panel ? panel->GetIndex(so) : 0)},
                                              {"level", std::to_string(GameTrackingEvent::GAME_PLAY_LEVEL())},
                                              {"coin_remain", std::to_string(UserData::Instance().GetCoin())},
                                              {"theme", std::to_string(theme)}});
  }
  Popup::HidePopup([callback = std::move(callback)] {
    if (DecorRoomModePanel* panel = Panel()) panel->SetActiveUI(true);
    if (callback) callback();
  });
}

}  // namespace DecorRoomMode
