#include "game/supermarket_seafood/ScanItem.h"

#include <any>

#include "engine/core/GameObject.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"

void ScanItem::Fields(engine::FieldVisitor& v) {
  DragDropItem::Fields(v);
  v.Field("_iconCtrl", _iconCtrl);
}

void ScanItem::Awake() {
  _origionPos = transform().position();
  _originRotate = transform().eulerAngles();
  _siblingIndex = transform().GetSiblingIndex();
}

void ScanItem::OnEnable() {
  BlockControl = false;
  transform().SetPosition(_origionPos);
  transform().SetEulerAngles(_originRotate);
}

bool ScanItem::Init(SupermarketItemSO* item) {
  gameObject().SetActive(true);
  if (_iconCtrl) _iconCtrl->ActiveIcon(item);
  _itemSO = item;
  IsScan = false;
  return true;
}

void ScanItem::OnPointerDown(engine::PointerEventData& eventData) {
  if (BlockControl) return;
  transform().SetAsLastSibling();
  transform().SetEulerAngles({0, 0, 0});
  DragDropItem::OnPointerDown(eventData);
  Publish(ObserverTopic::OnSelectItem);
}

void ScanItem::OnDrag(engine::PointerEventData& eventData) {
  if (BlockControl) return;
  DragDropItem::OnDrag(eventData);
  Publish(ObserverTopic::OnMovedItem);
}

void ScanItem::OnPointerUp(engine::PointerEventData&) {
  if (BlockControl) return;
  transform().SetEulerAngles(_originRotate);
  transform().SetSiblingIndex(_siblingIndex);
  transform().SetPosition(_origionPos);
  Publish(ObserverTopic::OnDropItem);
}

void ScanItem::Publish(const char* topic) { Qo::Observer::Instance().NotifyWithData(topic, std::any(this)); }
