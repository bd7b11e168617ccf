/*
 * Sells one furniture piece in three steps: Setup fills the dialog, ShowPopup enables buying once
 * the opening has finished, and OnPressBuy charges the coins, saves the piece and closes. Setup
 * must come before ShowPopup, which reads the price through _furniture. _boughtFurniture marks the
 * sale as done until the next Setup clears it.
 */
#include "game/progression/DecorRoomProcessPopup.h"

#include <string>

#include "engine/io/Localization.h"
#include "game/core/DecorRoomUtils.h"
#include "game/core/UserData.h"
#include "game/progression/DecorRoomModePanel.h"
#include "game/ui/CoinBarCtrl.h"

void DecorRoomProcessPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_itemNameTxt", _itemNameTxt);
  v.Field("_priceTxt", _priceTxt);
  v.Field("_itemIcon", _itemIcon);
  v.Field("_buyBtn", _buyBtn);
  v.Field("_processCtrl", _processCtrl);
}

void DecorRoomProcessPopup::Awake() {
  Popup::Awake();
  engine::BindClick(_buyBtn, this, &DecorRoomProcessPopup::OnPressBuy);
}

DecorRoomProcessPopup* DecorRoomProcessPopup::Setup(FurnitureCtrl* furniture, int max, int current) {
  _furniture = furniture;
  _boughtFurniture = nullptr;
  FurnitureSO* so = furniture ? furniture->So() : nullptr;
  if (so) {
    if (_priceTxt) _priceTxt->SetText(std::to_string(so->Price));
    if (_itemNameTxt)
      _itemNameTxt->SetText(engine::Localization::Localize(DecorRoomUtils::GetKeyLocalization(so->name())));
    if (_itemIcon) {
      _itemIcon->SetSprite(so->Icon);
      _itemIcon->SetNativeSize();
    }
  }
  if (_processCtrl) {
    _processCtrl->SetMaxValue(static_cast<float>(max));
    // The piece on offer is not placed yet, so the 3rd of 8 shows the bar at 2 out of 8.
    _processCtrl->SetCurrentValue(static_cast<float>(current - 1));
  }
  if (_buyBtn) _buyBtn->SetInteractable(false);
  return this;
}

void DecorRoomProcessPopup::ShowPopup(std::function<void()> callbackOnComplete) {
  engine::Ref<DecorRoomProcessPopup> self(this);
  Popup::ShowPopup([self, callbackOnComplete = std::move(callbackOnComplete)] {
    if (self && self->_buyBtn) {
      FurnitureSO* so = self->_furniture ? self->_furniture->So() : nullptr;
      self->_buyBtn->SetInteractable(so && UserData::Instance().GetCoin() >= so->Price);
    }
    if (callbackOnComplete) callbackOnComplete();
  });
}

void DecorRoomProcessPopup::OnPressBuy() {
  FurnitureCtrl* piece = _furniture.Get();
  FurnitureSO* so = piece ? piece->So() : nullptr;
  // A second press while the dialog is closing stops here, so one offer is charged once.
  if (!so || _boughtFurniture) return;
  // Coins are taken first; if that fails, nothing is counted or stored and the dialog stays open.
  if (!UserData::Instance().TakeCoin(so->Price)) return;
  DecorRoomModePanel::BOUGHT_COUNT() += 1;
  _boughtFurniture = piece;
  UserData::Instance().UseFurniture(so->RoomId, piece->Id(), so->PurchaseIndex());
  if (CoinBarCtrl* bar = CoinBarCtrl::GetActiveCoinBar()) bar->TakeCoin(so->Price, 0.0f);
  engine::Ref<DecorRoomProcessPopup> self(this);
  engine::Ref<FurnitureCtrl> bought(piece);
  // The event waits for the hide to complete and is skipped if the dialog or the piece has gone by
  // then.
  HidePopup([self, bought] {
    if (self && bought) self->onBought.Invoke(bought.Get());
  });
}
