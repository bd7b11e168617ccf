#include "game/supermarket_seafood/ShoppingViewCtrl.h"

#include <fmt/format.h>

void ShoppingViewCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_totalTxt", _totalTxt);
  v.Field("_goodsNumTxt", _goodsNumTxt);
  v.Field("_basketCtrl", _basketCtrl);
  v.Field("_doneBtn", _doneBtn);
}

void ShoppingViewCtrl::OnEnable() {
  if (_doneBtn) _doneBtn->SetInteractable(false);
  _curTotalPrice = 0;
  if (_totalTxt) _totalTxt->SetText("0");
  if (_goodsNumTxt) _goodsNumTxt->SetText(fmt::format("0/{0}", _basketCtrl ? _basketCtrl->MaxSlot() : 0));
}
