// ScanItem: one product view on the self-checkout: dragged by the finger to the scanner. Press,
// drag and release are told on the event bus ("TouchItem", "OnMovedItem", "OnDropItem", the view
// as payload); BlockControl (set while it is being scanned) makes it ignore the finger.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "game/core/MukbangItemSO.h"
#include "game/supermarket_seafood/DragDropItem.h"
#include "game/supermarket_seafood/ItemSpmkIconCtrl.h"

class ScanItem : public DragDropItem {
  QUIMBEL_COMPONENT(ScanItem, DragDropItem)
 public:
  engine::Ref<ItemSpmkIconCtrl> _iconCtrl;
  bool IsScan = false;
  bool BlockControl = false;

  void Fields(engine::FieldVisitor& v) override;

  SupermarketItemSO* SO() const { return _itemSO; }
  // Activates the view and shows the product; true.
  bool Init(SupermarketItemSO* item);

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;     // remembers the view's place, rotation and drawing order
  void OnEnable() override;  // back to that place and rotation, controllable again

 private:
  void Publish(const char* topic);

  SupermarketItemSO* _itemSO = nullptr;
  engine::Vector3 _origionPos;
  engine::Vector3 _originRotate;
  int _siblingIndex = 0;
};
