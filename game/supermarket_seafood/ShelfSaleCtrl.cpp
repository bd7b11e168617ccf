#include "game/supermarket_seafood/ShelfSaleCtrl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/NumberFormat.h"
#include "game/core/SupermarketItemData.h"

void ShelfSaleCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_timeSale", _timeSale);
  v.Field("_saleItemCount", _saleItemCount);
  v.Field("_saleValue", _saleValue);
  v.Field("_saleCombos", _saleCombos);
  v.Field("_slots", _slots);
}

bool ShelfSaleCtrl::IsDue(const std::string& dayStartSale, int timeSale) {
  const std::optional<engine::DateTime> day = ::SaleData::ParseDay(dayStartSale);
  if (!day) {
    engine::Log::Warning("The sale day '{}' cannot be read: a new selection is drawn", dayStartSale);
    return true;
  }
  const engine::DateTime now = engine::DateTime::Now();
  // A day still to come (the clock was set back, or the file edited) would keep a selection for
  // ever; it counts as due as well.
  if (*day > now) return true;
  return (now - *day).Days() > timeSale;
}

void ShelfSaleCtrl::Awake() {
  _saleItemListSo = SupermarketItemData::GetListItemSo("SaleList");
  _comboListSo = SupermarketItemData::GetListItems("Combo");
  std::optional<::SaleData> stored;
  if (std::optional<nlohmann::json> doc = _JsonDataService.LoadJson(::SaleData::FileName)) {
    stored = ::SaleData::FromJson(*doc);
    if (!stored) engine::Log::Warning("{} holds no sale selection: a new one is drawn", ::SaleData::FileName);
  }
  if (stored && !IsDue(stored->DayStartSale, _timeSale)) {
    InitShelf(*stored);
    return;
  }
  ::SaleData fresh = Draw();
  _JsonDataService.SaveJson(::SaleData::FileName, fresh.ToJson());
  InitShelf(fresh);
}

::SaleData ShelfSaleCtrl::Draw() const {
  ::SaleData data;
  std::vector<SupermarketItemSO*> items = _saleItemListSo ? _saleItemListSo->Items : std::vector<SupermarketItemSO*>{};
  for (int i = 0; i < _saleItemCount && !items.empty(); ++i) {
    const int at = engine::Random::Range(0, static_cast<int>(items.size()));
    if (items[at]) data.SaleItems.push_back(items[at]->name());
    items.erase(items.begin() + at);
  }
  std::vector<SupermarketItemListSO*> combos = _comboListSo;
  for (std::size_t i = 0; i < _saleCombos.size() && !combos.empty(); ++i) {
    const int at = engine::Random::Range(0, static_cast<int>(combos.size()));
    data.SaleCombos.push_back(combos[at]->name());
    combos.erase(combos.begin() + at);
  }
  data.DayStartSale = ::SaleData::FormatDay(engine::DateTime::Today());
  return data;
}

void ShelfSaleCtrl::InitShelf(const ::SaleData& data) {
  saleData_ = data;
  for (const auto& slot : _slots)
    if (slot) slot->gameObject().SetActive(false);
  const std::string saleValue = engine::NumberFormat::ToString(_saleValue);
  for (std::size_t i = 0; i < data.SaleItems.size() && i < _slots.size(); ++i) {
    SlotShelfCtrl* slot = _slots[i].Get();
    if (!slot) continue;
    const std::string& name = data.SaleItems[i];
    SupermarketItemSO* item = ::SaleData::IsPlainName(name) ? SupermarketItemData::GetItem(name) : nullptr;
    slot->gameObject().SetActive(true);
    if (!slot->Init(item)) {
      engine::Log::Warning("The sale product '{}' is not in the catalogue: its slot stays empty", name);
      slot->gameObject().SetActive(false);
      continue;
    }
    slot->AddParam(SupermarketItemSO::SaleValueParam, saleValue);
  }
  for (const auto& stand : _saleCombos)
    if (stand) stand->gameObject().SetActive(false);
  for (std::size_t i = 0; i < data.SaleCombos.size() && i < _saleCombos.size(); ++i) {
    SaleComboCtrl* stand = _saleCombos[i].Get();
    if (!stand) continue;
    SupermarketItemListSO* combo = nullptr;
    for (SupermarketItemListSO* list : _comboListSo)
      if (list && list->name() == data.SaleCombos[i]) {
        combo = list;
        break;
      }
    stand->gameObject().SetActive(true);
    if (!combo || !stand->Init(combo)) {
      engine::Log::Warning("The combo '{}' is not in the catalogue: its stand stays empty", data.SaleCombos[i]);
      stand->gameObject().SetActive(false);
    }
  }
}
