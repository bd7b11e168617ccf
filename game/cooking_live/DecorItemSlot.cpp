/*
 * Draws one item in a slot that can be refilled, and tells whether the player's level reaches it.
 * Init stores the item, resets the overlays and then shows either the lock or what the unlock type
 * calls for; the two Turn methods let the owner drop the price or badge after an unlock.
 */
#include "game/cooking_live/DecorItemSlot.h"

#include "engine/core/GameObject.h"
#include "game/core/LevelUtils.h"
#include "game/core/UserData.h"
#include "game/ui/ScaleByParent.h"

namespace {

void SetShown(engine::Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}

}  // namespace

void DecorItemSlot::Fields(engine::FieldVisitor& v) {
  v.Field("_icon", _icon);
  v.Field("_adsIcon", _adsIcon);
  v.Field("_highlight", _highlight);
  v.Field("_priceTxt", _priceTxt);
  v.Field("_levelRequire", _levelRequire);
  v.Field("_lockOverlay", _lockOverlay);
  v.Field("_defaultOffset", _defaultOffset);
}

bool DecorItemSlot::EnoughLevel() const {
  return info_ && LevelUtils::GetLevel(LevelUtils::UserType, UserData::Instance().GetExp()) >= info_->LevelRequire;
}

void DecorItemSlot::TurnPriceTxt(bool on) {
  if (!_priceTxt) return;
  engine::Transform* tag = _priceTxt->transform().parent();
  if (tag) tag->gameObject().SetActive(on);
}

void DecorItemSlot::TurnAdsIcon(bool on) { SetShown(_adsIcon.Get(), on); }

bool DecorItemSlot::Init(DecorItemSO* data, bool highlight) {
  // EnoughLevel reads info_, so it is set before the level check below.
  info_ = data;
  if (_icon && data) {
    _icon->SetSprite(data->Icon);
    _icon->SetNativeSize();
  }
  // A reused slot may still show the previous item's marks, so they are reset before the cases
  // below.
  TurnAdsIcon(false);
  TurnPriceTxt(false);
  SetShown(_lockOverlay.Get(), false);
  SetShown(_highlight.Get(), highlight);
  if (!data) return true;
  // With a required level of 5, a player at 4 sees the lock and no price; at 5 an unowned item
  // shows its price or badge.
  if (!EnoughLevel()) {
    SetShown(_lockOverlay.Get(), true);
    if (_levelRequire) _levelRequire->SetText("Level " + std::to_string(data->LevelRequire));
  } else {
    const bool owned = UserData::Instance().IsOwnedItem(data->name());
    if (data->UnlockType == UnlockType::Ads) TurnAdsIcon(!owned);
    if (data->UnlockType == UnlockType::Coin) {
      TurnPriceTxt(!owned);
      if (_priceTxt) _priceTxt->SetText(std::to_string(data->Price));
    }
  }
  if (_icon)
    if (auto* fit = _icon->GetComponent<ScaleByParent>()) fit->Fit(_defaultOffset);
  return true;
}
