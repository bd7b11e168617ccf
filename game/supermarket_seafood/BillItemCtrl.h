// BillItemCtrl: one line of the self-checkout's bill: a product and its quantity, or every combo
// product of the purchase on one line. Each added product pops the line and rewrites its price.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/MukbangItemSO.h"

class BillItemCtrl : public engine::Script {
  QUIMBEL_COMPONENT(BillItemCtrl, engine::Script)
 public:
  static constexpr const char* kBlindBoxName = "Blind box";
  static constexpr const char* kSaleMark = " (sale)";

  engine::Ref<engine::Text> _itemName;
  engine::Ref<engine::Text> _itemPrice;
  float _timeScale = 0.3f;
  float _scaleVal = 1.2f;

  void Fields(engine::FieldVisitor& v) override;

  SupermarketItemSO* Item() const { return _item; }
  int Quantity() const { return _quantity; }

  void AddItem(SupermarketItemSO* so);
  // The name text: "{0} x{1}" with the formatted name and the quantity.
  void SetName(const std::string& name);
  // The combo products' own prices summed, or the product's price times the quantity.
  int GetPrice() const;
  void ResetBillItem();

 private:
  SupermarketItemSO* _item = nullptr;
  int _quantity = 0;
  std::vector<SupermarketItemSO*> _items;  // combo products on this line
};
