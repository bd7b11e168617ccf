// ShelfSaleCtrl: the sale shelf. At its creation (the shop's first opening in a run) it keeps
// the selection of "sale-data.json" while it is fresh, or draws a new one without repeats and
// saves it, then fills the sale slots (marked "sale_value") and the combo stands. A slot or a
// stand whose stored name the catalogue no longer has is hidden.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/JsonDataService.h"
#include "game/core/MukbangItemSO.h"
#include "game/supermarket_seafood/SaleComboCtrl.h"
#include "game/supermarket_seafood/SaleData.h"
#include "game/supermarket_seafood/SlotShelfCtrl.h"

class ShelfSaleCtrl : public engine::Script {
  QUIMBEL_COMPONENT(ShelfSaleCtrl, engine::Script)
 public:
  int _timeSale = 2;  // days a selection stays after its own
  int _saleItemCount = 3;
  float _saleValue = 0.2f;
  std::vector<engine::Ref<SaleComboCtrl>> _saleCombos;
  std::vector<engine::Ref<SlotShelfCtrl>> _slots;

  void Fields(engine::FieldVisitor& v) override;

  const ::SaleData& SaleData() const { return saleData_; }
  // Due for a change: more than `timeSale` whole days since the stored day, or no readable day.
  static bool IsDue(const std::string& dayStartSale, int timeSale);

 protected:
  void Awake() override;

 private:
  ::SaleData Draw() const;
  void InitShelf(const ::SaleData& data);

  SupermarketItemListSO* _saleItemListSo = nullptr;
  std::vector<SupermarketItemListSO*> _comboListSo;
  ::SaleData saleData_;
  JsonDataService _JsonDataService;
};
