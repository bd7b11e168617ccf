// SlotShelfCtrl: one shelf slot holding one product. A tap publishes "OnPickItem" with the slot
// while it can be picked. An ordinary slot holds the catalogue product the scene names; a slot
// filled at run time by Init holds its own copy, so parameters written on it stay with the slot.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MukbangItemSO.h"

class SlotShelfCtrl : public engine::Script {
  QUIMBEL_COMPONENT(SlotShelfCtrl, engine::Script)
 public:
  static constexpr const char* ShelfTag = "shelf";
  static constexpr const char* ViewsChild = "Views";

  engine::Ref<engine::Button> _pickBtn;  // the slot's own button, taken at creation
  std::vector<engine::Ref<engine::Image>> _viewItems;
  engine::Ref<engine::Text> _priceTxt;
  engine::Ref<engine::Text> _saleTxt;  // the price before the sale; its parent is the sale tag
  SupermarketItemSO* _itemSO = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  SupermarketItemSO* Item() const { return _itemSO; }

  virtual bool CanPick() const { return canPick_; }
  // Shows or hides the first picture and keeps the flag.
  virtual void SetCanPick(bool value);
  // Fills the slot with its own copy of the catalogue product of that name; false, and the slot
  // left as it was, without a product or when the catalogue has none of that name.
  virtual bool Init(SupermarketItemSO* itemSo);
  // Sets the parameter on the slot's product and shows it again; nothing without a product.
  virtual void AddParam(const std::string& param, const std::string& value);
  virtual void HandleViewItem(SupermarketItemSO* itemSo);
  virtual void SetPrice(int price);
  virtual int GetPriceSlot() const { return _itemSO ? _itemSO->GetPrice() : 0; }
  // Where a flight to the basket starts: the first picture's object.
  virtual engine::GameObject* GetFirstView() const;

 protected:
  void Awake() override;
  virtual void OnPressItemBtn();

  bool canPick_ = true;
  bool filledAtRunTime_ = false;
};
