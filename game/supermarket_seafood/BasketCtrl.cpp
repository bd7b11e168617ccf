/*
 * Runs the shopping basket: it sways with the shelf scroll, receives products flying in from shelf
 * slots and gives them back from the last filled slot. PutInItem blocks the source slot and taking
 * out until the landing callback releases them. TakeOutItem removes plain products at once but
 * asks first for combo, blind box and lucky dessert items. ClearBasket, run at each enabling, also
 * releases flights that have not landed.
 */
#include "game/supermarket_seafood/BasketCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/SupermarketItemData.h"
#include "game/ui/UIManager.h"

void BasketCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_scrollRect", _scrollRect);
  v.Field("_convertPos", _convertPos);
  v.Field("_minX", _minX);
  v.Field("_maxX", _maxX);
  v.Field("_rectTransform", _rectTransform);
  v.Field("_button", _button);
  v.Field("_basketSlots", _basketSlots);
}

void BasketCtrl::Awake() {
  _springCtrl.clear();
  for (SpringCtrl* spring : GetComponentsInChildren<SpringCtrl>(true)) _springCtrl.emplace_back(spring);
  if (_button) _button->onClick.Add(this, [this] { TakeOutItem(); });
}

void BasketCtrl::OnEnable() { ClearBasket(); }

void BasketCtrl::Update() {
  if (!_scrollRect || !_rectTransform) return;
  const float x = SwayOffset(_scrollRect->velocity().x, _convertPos, _minX, _maxX);
  _rectTransform->SetAnchoredPosition({x, _rectTransform->anchoredPosition().y});
}

float BasketCtrl::SwayOffset(float velocity, float convertPos, float minX, float maxX) {
  // The factor grows with speed up to 1, so slow scrolling sways the basket less than in
  // proportion. With convertPos 100, a velocity of 50 gives 50 * 0.5 = 25, while 300 gives 300
  // before the clamp. A zero convertPos means factor 1 and avoids the division. minX must not
  // exceed maxX.
  const float k = convertPos != 0.0f ? std::min(std::fabs(velocity / convertPos), 1.0f) : 1.0f;
  return std::clamp(velocity * k, minX, maxX);
}

std::vector<SupermarketItemSO*> BasketCtrl::Items() const {
  std::vector<SupermarketItemSO*> items;
  for (const auto& slot : _basketSlots)
    if (slot && slot->IsOccupied() && slot->Item) items.push_back(slot->Item);
  return items;
}

int BasketCtrl::PickNum() const { return static_cast<int>(Items().size()); }

// A basket without slots is not full, although zero products could equal a zero slot count.
bool BasketCtrl::IsFull() const { return !_basketSlots.empty() && PickNum() == MaxSlot(); }

void BasketCtrl::PlaySprings() {
  for (const auto& spring : _springCtrl)
    if (spring) spring->PlaySpring();
}

bool BasketCtrl::PutInItem(SlotShelfCtrl* fromSlot, std::function<void()> onPutDone) {
  // Every refusal returns before any state changes, so a false result leaves the shelf and basket
  // as they were.
  if (!fromSlot || !fromSlot->Item()) return false;
  auto free = std::find_if(_basketSlots.begin(), _basketSlots.end(),
                           [](const engine::Ref<SlotBasket>& s) { return s && !s->IsOccupied(); });
  if (free == _basketSlots.end()) return false;

  engine::Ref<SlotShelfCtrl> from(fromSlot);
  engine::GameObject* firstView = fromSlot->GetFirstView();
  fromSlot->SetCanPick(false);
  canTakeOut_ = false;
  // Remembered so that ClearBasket can release the shelf slot if the landing callback does not
  // come.
  flightsFrom_.push_back(from);
  // The basket holds its own copy, not the shelf's item.
  SupermarketItemSO* item = SupermarketItemData::Copy(*fromSlot->Item());
  engine::Ref<BasketCtrl> self(this);
  (*free)->SetItem(item, firstView, [self, from, onPutDone = std::move(onPutDone), name = item->name()] {
    if (!self) return;
    auto pending = std::find(self->flightsFrom_.begin(), self->flightsFrom_.end(), from);
    if (pending != self->flightsFrom_.end()) self->flightsFrom_.erase(pending);
    if (from) from->SetCanPick(true);
    self->canTakeOut_ = true;
    if (onPutDone) onPutDone();
    engine::Log::Info("Basket Add: " + name);
    self->PlaySprings();
  });
  return true;
}

void BasketCtrl::Remove(SlotBasket* slot) {
  // The slot is emptied first, so observers are told after the removal.
  slot->TakeOut();
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnTakeOut, slot);
}

bool BasketCtrl::TakeOutItem() {
  PlaySprings();
  if (!canTakeOut_) return false;
  // Searches from the back, by position and not by age: with slots 0 and 2 filled, a new product
  // goes into slot 1, yet the next removal still takes slot 2.
  auto last = std::find_if(_basketSlots.rbegin(), _basketSlots.rend(),
                           [](const engine::Ref<SlotBasket>& s) { return s && s->IsOccupied() && s->Item; });
  if (last == _basketSlots.rend()) return false;
  engine::Ref<SlotBasket> place = *last;
  SupermarketItemSO* item = place->Item;
  engine::Ref<BasketCtrl> self(this);
  UIManager* ui = UIManager::Instance();

  // One combo item in the last filled slot puts every combo item in the basket up for removal
  // together.
  if (item->ContainsPram(SupermarketItemSO::ItemCombParam)) {
    std::vector<SupermarketItemSO*> combo;
    for (auto it = _basketSlots.rbegin(); it != _basketSlots.rend(); ++it)
      if (*it && (*it)->IsOccupied() && (*it)->Item && (*it)->Item->ContainsPram(SupermarketItemSO::ItemCombParam))
        combo.push_back((*it)->Item);
    auto removeCombo = [self](bool yes) {
      if (!yes || !self) return;
      // The slots are scanned again at the answer, since the basket may have changed while the
      // popup was open.
      for (const auto& slot : self->_basketSlots)
        if (slot && slot->IsOccupied() && slot->Item && slot->Item->ContainsPram(SupermarketItemSO::ItemCombParam))
          self->Remove(slot.Get());
    };
    if (ui) ui->ShowAskRemovePopup(combo, removeCombo);
    // True means the tap was handled; the products leave only after a yes.
    return true;
  }
  if (SupermarketItemData::IsItemBlindBox(*item) || SupermarketItemData::IsLuckyDessertItem(*item)) {
    auto removeOne = [self, place, item](bool yes) {
      // If the slot was emptied or refilled before the answer, its item differs and nothing is
      // removed.
      if (!yes || !self || !place || place->Item != item) return;
      self->Remove(place.Get());
    };
    if (ui) ui->ShowAskRemovePopup({item}, removeOne);
    return true;
  }
  Remove(place.Get());
  return true;
}

void BasketCtrl::ClearBasket() {
  // Slots are cleared directly rather than through Remove, so this method sends no OnTakeOut.
  for (const auto& slot : _basketSlots)
    if (slot) slot->ClearSlot();
  // A flight cut short never lands: its shelf picture comes back and taking out is allowed again.
  for (const auto& from : flightsFrom_)
    if (from) from->SetCanPick(true);
  flightsFrom_.clear();
  canTakeOut_ = true;
}
