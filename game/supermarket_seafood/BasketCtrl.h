// BasketCtrl: the basket, a fixed row of places. Products fly in from shelf slots; a tap takes
// out the product in the highest place, asking first for combo, blind-box and lucky-dessert
// products; the basket sways with the shelves' scroll speed. Each place keeps its own copy of
// the product it took, so later marks on a shelf slot never re-price what is already inside.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/MukbangItemSO.h"
#include "game/supermarket_seafood/SlotBasket.h"
#include "game/supermarket_seafood/SlotShelfCtrl.h"
#include "game/ui/SpringCtrl.h"

class BasketCtrl : public engine::Script {
  QUIMBEL_COMPONENT(BasketCtrl, engine::Script)
 public:
  engine::Ref<engine::ScrollRect> _scrollRect;  // the shelves, whose speed sways the basket
  float _convertPos = 40000.0f;
  float _minX = -100.0f;
  float _maxX = 100.0f;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Button> _button;
  std::vector<engine::Ref<SlotBasket>> _basketSlots;
  std::vector<engine::Ref<SpringCtrl>> _springCtrl;  // found among the children at creation

  void Fields(engine::FieldVisitor& v) override;

  const std::vector<engine::Ref<SlotBasket>>& BasketSlots() const { return _basketSlots; }
  std::vector<SupermarketItemSO*> Items() const;  // the products held, in place order
  bool IsFull() const;                            // every place occupied and holding a product
  int PickNum() const;                            // places occupied and holding a product
  int MaxSlot() const { return static_cast<int>(_basketSlots.size()); }
  bool CanTakeOut() const { return canTakeOut_; }

  // Flies a copy of the slot's product into the first free place; false when none is free.
  bool PutInItem(SlotShelfCtrl* fromSlot, std::function<void()> onPutDone);
  // The basket tapped: true when a product left or its removal was offered.
  bool TakeOutItem();
  // Empties every place at once; flights under way are cut short.
  void ClearBasket();

  // The horizontal offset for a scroll speed: v·min(|v|/convert, 1), within the limits.
  static float SwayOffset(float velocity, float convertPos, float minX, float maxX);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void PlaySprings();
  void Remove(SlotBasket* slot);

  bool canTakeOut_ = true;
  std::vector<engine::Ref<SlotShelfCtrl>> flightsFrom_;  // slots whose product is flying in
};
