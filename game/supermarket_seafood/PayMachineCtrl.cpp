/*
 * Runs the checkout display: enabling it clears the views and bill lines, SetItems then fills the
 * views and sets how many products are left, and PrintItem turns a scanned product into a bill
 * entry. The total is not stored; it is recomputed from the lines after a scan. A line's active
 * flag doubles as its "taken" mark, which the reset, the lookup and the printing all rely on.
 */
#include "game/supermarket_seafood/PayMachineCtrl.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"

void PayMachineCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_scan", _scan);
  v.Field("_scanEffect", _scanEffect);
  v.Field("_doneBtn", _doneBtn);
  v.Field("_handObj", _handObj);
  v.Field("_totalTxt", _totalTxt);
  v.Field("_doneSound", _doneSound);
  v.Field("_direct", _direct);
  v.Field("_billItems", _billItems);
  v.Field("_scanItems", _scanItems);
  v.Field("_screens", _screens);
}

void PayMachineCtrl::Awake() {
  if (_scanItems.empty()) engine::Log::Error("PayMachineCtrl on '{}' has no scan views", path());
  if (_billItems.empty()) engine::Log::Error("PayMachineCtrl on '{}' has no bill lines", path());
}

void PayMachineCtrl::OnEnable() {
  SetCurScreen(PayScreen::Scan);
  for (auto& view : _scanItems) {
    if (!view) continue;
    view->IsScan = false;
    view->gameObject().SetActive(false);
  }
  // FindBillItem takes an inactive line as free, so hiding the lines here is what makes them
  // available to the next purchase.
  for (auto& line : _billItems) {
    if (!line) continue;
    line->ResetBillItem();
    line->gameObject().SetActive(false);
  }
  if (_totalTxt) _totalTxt->SetText("0");
}

void PayMachineCtrl::SetCurScreen(PayScreen screen) {
  _curScreen = screen;
  for (const auto& [key, object] : _screens)
    if (object) object->SetActive(false);
  // A screen without an entry in _screens leaves them all hidden, though _curScreen still changes.
  engine::Ref<engine::GameObject> shown;
  if (_screens.TryGetValue(screen, shown) && shown) shown->SetActive(true);
  if (screen == PayScreen::Thank && _doneSound)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(_doneSound);
}

void PayMachineCtrl::SetItems(const std::vector<SupermarketItemSO*>& items) {
  if (items.empty()) return;
  _items = items;
  _remainingItemsToScan = static_cast<int>(items.size());
  const size_t shown = std::min(items.size(), _scanItems.size());
  if (items.size() > _scanItems.size())
    engine::Log::Error("PayMachineCtrl on '{}': {} products but only {} scan views", path(), items.size(),
                       _scanItems.size());
  for (size_t i = 0; i < shown; ++i)
    if (_scanItems[i]) _scanItems[i]->Init(items[i]);
  if (shown == 0) return;
  engine::Ref<PayMachineCtrl> self(this);
  engine::Ref<ScanItem> last = _scanItems[shown - 1];
  // The view's position is read when the delay ends, so the hand lands where the view is by then.
  // With 3 products and 5 views the target is the view at index 2. The refs are tested again
  // because either object may be gone by that time.
  engine::Tweens::DelayedCall(
      kHandDelay,
      [self, last] {
        if (!self || !self->_handObj || !last) return;
        self->_handObj->SetActive(true);
        self->_handObj->transform().SetPosition(last->transform().position());
      },
      &gameObject());
}

void PayMachineCtrl::PrintItem(SupermarketItemSO* item) {
  if (!item) return;
  --_remainingItemsToScan;
  if (BillItemCtrl* line = FindBillItem(*item)) {
    line->gameObject().SetActive(true);
    line->AddItem(item);
  }
  // Must follow AddItem, since the total is read back from the lines.
  if (_totalTxt) _totalTxt->SetText(std::to_string(TotalPrice()));
}

// Lines in use are searched first, so a repeated product joins its existing line before a free one
// is opened. Combo products share one line whatever their names, while a plain product never joins
// a combo line: the same product bought both ways takes two lines.
BillItemCtrl* PayMachineCtrl::FindBillItem(const SupermarketItemSO& item) const {
  const bool combo = item.ContainsPram(SupermarketItemSO::ItemCombParam);
  for (const auto& line : _billItems) {
    if (!line || !line->Item()) continue;
    const bool lineCombo = line->Item()->ContainsPram(SupermarketItemSO::ItemCombParam);
    if (lineCombo != combo) continue;
    if (combo || line->Item()->name() == item.name()) return line.Get();
  }
  for (const auto& line : _billItems)
    if (line && !line->gameObject().activeSelf()) return line.Get();
  return nullptr;
}

int PayMachineCtrl::TotalPrice() const {
  int total = 0;
  for (const auto& line : _billItems)
    if (line && line->Item()) total += line->GetPrice();
  return total;
}
