// SaleComboCtrl: one combo stand. Its slots carry the combo's products marked "item_comb"; a
// pick offers the combo for coins (small discount) or after a video (large discount), tests the
// coins against the basket and the combo's price, marks each slot's sale and publishes
// "OnPickItem" once per slot.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MukbangItemSO.h"
#include "game/supermarket_seafood/BasketCtrl.h"
#include "game/supermarket_seafood/SlotShelfCtrl.h"

class SaleComboCtrl : public engine::Script {
  QUIMBEL_COMPONENT(SaleComboCtrl, engine::Script)
 public:
  static constexpr const char* VideoPlacement = "buy-combo";

  engine::Ref<engine::Button> _pickBtn;
  engine::Ref<engine::Text> _comboNameTxt;
  std::vector<engine::Ref<SlotShelfCtrl>> _shelfSlots;  // every slot below the stand when empty
  float _leftSale = 0.1f;
  float _rightSale = 0.5f;

  void Fields(engine::FieldVisitor& v) override;

  SupermarketItemListSO* Combo() const { return _combo; }
  // Shows the combo on the stand; true.
  bool Init(SupermarketItemListSO* combo);
  // The integer part of (1 - sale) × the combo's prices, in single precision.
  int GetPrice(float sale) const;

 protected:
  void Awake() override;

 private:
  void OnPick();
  void OnBuy(const std::string& option);
  void AddCombo(float sale);
  BasketCtrl* Basket() const;

  engine::Ref<BasketCtrl> _basketCtrl;
  SupermarketItemListSO* _combo = nullptr;
};
