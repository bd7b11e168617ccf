/*
 * Builds up one bill line as products are added. AddItem records the product, starts the pop and
 * price tweens, then writes the name with the new count. The price is not stored: GetPrice works
 * it out from the recorded state each time it is asked.
 */
#include "game/supermarket_seafood/BillItemCtrl.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/NameFormatter.h"
#include "game/core/SupermarketItemData.h"

void BillItemCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_itemName", _itemName);
  v.Field("_itemPrice", _itemPrice);
  v.Field("_timeScale", _timeScale);
  v.Field("_scaleVal", _scaleVal);
}

void BillItemCtrl::AddItem(SupermarketItemSO* so) {
  if (!so) return;
  if (!_item) _item = so;
  const bool combo = so->ContainsPram(SupermarketItemSO::ItemCombParam);
  if (combo) _items.push_back(so);

  engine::Tweens::NewSequence()
      .Append(engine::Tweens::Scale(transform(), _scaleVal, _timeScale))
      .Append(engine::Tweens::Scale(transform(), 1.0f, _timeScale))
      .SetTarget(&gameObject());
  // The tween's value is ignored; its ticks serve to rewrite the price across both scale legs, 0.6
  // s by default, and stop with this object.
  engine::Ref<BillItemCtrl> self(this);
  engine::Tweens::Value(0.0f, 1.0f, 2 * _timeScale, [self](float) {
    if (self && self->_itemPrice) self->_itemPrice->SetText(std::to_string(self->GetPrice()));
  }).SetTarget(&gameObject());
  // Counted before the name is written, because SetName prints _quantity.
  ++_quantity;

  if (SupermarketItemData::IsItemBlindBox(*so)) {
    SetName(kBlindBoxName);
  } else if (combo) {
    if (_itemName) _itemName->SetText(NameFormatter::FormatToName(so->GetParam(SupermarketItemSO::ItemCombParam)));
  } else {
    SetName(so->name() + (so->ContainsPram(SupermarketItemSO::SaleValueParam) ? kSaleMark : ""));
  }
}

void BillItemCtrl::SetName(const std::string& name) {
  if (_itemName) _itemName->SetText(fmt::format("{0} x{1}", NameFormatter::FormatToName(name), _quantity));
}

// A non-empty combo list takes precedence: combos at 5 and 7 give 12. Otherwise a product at 30
// with quantity 2 gives 60, and an empty line gives 0.
int BillItemCtrl::GetPrice() const {
  if (!_items.empty()) {
    int sum = 0;
    for (const SupermarketItemSO* item : _items) sum += item->GetPrice();
    return sum;
  }
  return _item ? _item->GetPrice() * _quantity : 0;
}

void BillItemCtrl::ResetBillItem() {
  _item = nullptr;
  _quantity = 0;
  _items.clear();
}
