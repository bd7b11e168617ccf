/*
 * Sells a set of products as one offer. Init pairs slots with the combo's products by index, and a
 * pick passes through a room check, the choice popup and a coin check before AddCombo publishes
 * the slots. The popup and the video answer later, so each stage looks its objects up again or
 * tests them before going on. No coins are taken here; the price only decides whether the offer
 * may go ahead.
 */
#include "game/supermarket_seafood/SaleComboCtrl.h"

#include <algorithm>

#include "engine/io/Localization.h"
#include "engine/text/NumberFormat.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/core/NameFormatter.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/supermarket_seafood/SupermarketPanel.h"
#include "game/ui/BuyComboPopup.h"
#include "game/ui/NotEnoughMoneyPopup.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/UIManager.h"

void SaleComboCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_pickBtn", _pickBtn);
  v.Field("_comboNameTxt", _comboNameTxt);
  v.Field("_shelfSlots", _shelfSlots);
  v.Field("_leftSale", _leftSale);
  v.Field("_rightSale", _rightSale);
}

void SaleComboCtrl::Awake() {
  // Slots assigned in the data take precedence; the search through the children runs only when
  // none are.
  if (_shelfSlots.empty())
    for (SlotShelfCtrl* slot : GetComponentsInChildren<SlotShelfCtrl>(true)) _shelfSlots.emplace_back(slot);
  if (_pickBtn) _pickBtn->onClick.Add(this, [this] { OnPick(); });
  if (UIManager* ui = UIManager::Instance())
    if (SupermarketPanel* shop = ui->Supermarket()) _basketCtrl = shop->Basket();
}

BasketCtrl* SaleComboCtrl::Basket() const { return _basketCtrl.Get(); }

// The combo must not be null, as its name is read at once. Slots beyond the number of products
// stay hidden, and products beyond the number of slots are not shown.
bool SaleComboCtrl::Init(SupermarketItemListSO* combo) {
  _combo = combo;
  if (_comboNameTxt) _comboNameTxt->SetText(NameFormatter::FormatToName(combo->name()));
  for (const auto& slot : _shelfSlots)
    if (slot) slot->gameObject().SetActive(false);
  for (std::size_t i = 0; i < _shelfSlots.size() && i < combo->Items.size(); ++i) {
    SlotShelfCtrl* slot = _shelfSlots[i].Get();
    if (!slot) continue;
    slot->gameObject().SetActive(true);
    // A slot that refuses its product is hidden again and gets no combo mark.
    if (!slot->Init(combo->Items[i])) {
      slot->gameObject().SetActive(false);
      continue;
    }
    slot->AddParam(SupermarketItemSO::ItemCombParam, combo->name());
  }
  return true;
}

int SaleComboCtrl::GetPrice(float sale) const {
  int sum = 0;
  if (_combo)
    for (const SupermarketItemSO* item : _combo->Items)
      if (item) sum += item->GetPrice();
  // The discount applies to the sum, not to each product, and the fraction is dropped: prices 30
  // and 25 at a sale of 0.1 give 49.5, so 49.
  return static_cast<int>((1.0f - sale) * static_cast<float>(sum));
}

void SaleComboCtrl::OnPick() {
  BasketCtrl* basket = Basket();
  UIManager* ui = UIManager::Instance();
  if (!_combo || !basket || !ui) return;
  // The whole combo must fit: with 10 places, 8 taken and 3 products, 10 < 11 and the pick is
  // refused before the popup opens.
  if (basket->MaxSlot() < basket->PickNum() + static_cast<int>(_combo->Items.size())) {
    if (NotifyCtrl* toast = ui->Notify()) toast->Show(engine::Localization::Localize(SupermarketPanel::CartFullKey));
    return;
  }
  BuyComboPopup* popup = ui->Get<BuyComboPopup>();
  if (!popup) return;
  engine::Ref<SaleComboCtrl> self(this);
  popup->ShowPopup(_combo, [self](const std::string& option) {
    if (self) self->OnBuy(option);
  });
}

void SaleComboCtrl::OnBuy(const std::string& option) {
  BasketCtrl* basket = Basket();
  UIManager* ui = UIManager::Instance();
  if (!basket || !ui) return;
  const bool left = option == BuyComboPopup::LEFT_OPTION;
  const float sale = left ? _leftSale : _rightSale;
  int total = 0;
  for (const SupermarketItemSO* item : basket->Items()) total += item->GetPrice();
  // The basket is not paid for yet, so its prices count too: a basket of 100 and a combo at 49
  // need 149 coins, and exactly 149 is enough.
  if (UserData::Instance().GetCoin() < total + GetPrice(sale)) {
    if (auto* money = ui->NotEnoughMoney()) money->ShowPopup(nullptr);
    return;
  }
  engine::Ref<SaleComboCtrl> self(this);
  // Adding waits until the popup has hidden, or happens at once when there is no popup.
  auto hideThenAdd = [self, sale] {
    UIManager* u = UIManager::Instance();
    BuyComboPopup* popup = u ? u->Get<BuyComboPopup>() : nullptr;
    auto add = [self, sale] {
      if (self) self->AddCombo(sale);
    };
    if (popup) popup->HidePopup(add);
    else add();
  };
  if (left) {
    hideThenAdd();
    return;
  }
  // The larger discount hands the same continuation to the video call instead of running it here.
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowVideo(hideThenAdd, VideoPlacement);
}

void SaleComboCtrl::AddCombo(float sale) {
  if (!_combo) return;
  const std::string value = engine::NumberFormat::ToString(sale);
  for (std::size_t i = 0; i < _shelfSlots.size() && i < _combo->Items.size(); ++i) {
    SlotShelfCtrl* slot = _shelfSlots[i].Get();
    if (!slot || !slot->Item()) continue;
    // Set before publishing, because listeners receive the slot itself and would otherwise find it
    // without its sale value.
    slot->AddParam(SupermarketItemSO::SaleValueParam, value);
    Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnPickItem, slot);
  }
}
