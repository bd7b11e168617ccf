#include "game/supermarket_seafood/SlotShelfCtrl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GameObjectUtils.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/SupermarketItemData.h"

void SlotShelfCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_viewItems", _viewItems);
  v.Field("_priceTxt", _priceTxt);
  v.Field("_saleTxt", _saleTxt);
  v.Field("_itemSO", _itemSO);
}

void SlotShelfCtrl::Awake() {
  _pickBtn = GetComponent<engine::Button>();
  if (_pickBtn) _pickBtn->onClick.Add(this, [this] { OnPressItemBtn(); });
  // A product named by the scene is resolved through the catalogue, which fills its frames; a
  // slot filled by Init before its creation keeps its own copy.
  if (_itemSO && !filledAtRunTime_) {
    SupermarketItemSO* item = SupermarketItemData::GetItem(_itemSO->name());
    if (item) {
      _itemSO = item;
      HandleViewItem(_itemSO);
    }
  }
}

void SlotShelfCtrl::OnPressItemBtn() {
  if (!CanPick()) return;
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnPickItem, this);
}

void SlotShelfCtrl::SetCanPick(bool value) {
  if (engine::GameObject* first = GetFirstView()) first->SetActive(value);
  canPick_ = value;
}

bool SlotShelfCtrl::Init(SupermarketItemSO* itemSo) {
  if (!itemSo) return false;
  SupermarketItemSO* catalogued = SupermarketItemData::GetItem(itemSo->name());
  if (!catalogued) return false;
  SupermarketItemSO* copy = SupermarketItemData::Copy(*catalogued);
  if (engine::GameObject* shelf = GameObjectUtils::FindParentByTag(&gameObject(), ShelfTag))
    copy->ShelfName = shelf->name();
  _itemSO = copy;
  filledAtRunTime_ = true;
  HandleViewItem(copy);
  return true;
}

void SlotShelfCtrl::AddParam(const std::string& param, const std::string& value) {
  if (!_itemSO) return;
  _itemSO->AddPram(param, value);
  HandleViewItem(_itemSO);
}

void SlotShelfCtrl::HandleViewItem(SupermarketItemSO* itemSo) {
  if (!itemSo) return;
  // The first picture may be hidden by a flight to the basket; it stays one of the pictures.
  const engine::GameObject* first = GetFirstView();
  _viewItems.clear();
  if (engine::GameObject* views = gameObject().FindChild(ViewsChild)) {
    for (engine::Image* image : views->GetComponentsInChildren<engine::Image>(true)) {
      const engine::GameObject& g = image->gameObject();
      if (&g != views && (g.activeSelf() || &g == first)) _viewItems.emplace_back(image);
    }
    std::reverse(_viewItems.begin(), _viewItems.end());
  }
  for (const auto& view : _viewItems) {
    view->SetSprite(itemSo->GetIcon());
    view->SetNativeSize();
  }
  SetPrice(itemSo->Price);
  gameObject().SetName(itemSo->name());
}

void SlotShelfCtrl::SetPrice(int price) {
  const bool onSale = _itemSO && _itemSO->ContainsPram(SupermarketItemSO::SaleValueParam);
  if (onSale) {
    if (_priceTxt) _priceTxt->SetText(std::to_string(_itemSO->GetPrice()));
    if (_saleTxt) {
      if (engine::GameObject* tag = _saleTxt->gameObject().parent()) tag->SetActive(true);
      _saleTxt->SetText(std::to_string(price));
    }
    return;
  }
  if (_priceTxt) _priceTxt->SetText(std::to_string(price));
  if (_saleTxt)
    if (engine::GameObject* tag = _saleTxt->gameObject().parent()) tag->SetActive(false);
}

engine::GameObject* SlotShelfCtrl::GetFirstView() const {
  for (const auto& view : _viewItems)
    if (view) return &view->gameObject();
  return nullptr;
}
