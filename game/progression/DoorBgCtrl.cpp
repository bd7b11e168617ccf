/*
 * Picks the picture behind a door from saved data when the component starts, or whenever Show is
 * called again.
 */
#include "game/progression/DoorBgCtrl.h"

#include "engine/ui/RectTransform.h"
#include "game/core/DecorRoomUtils.h"
#include "game/core/TypeItemDecor.h"
#include "game/core/UserData.h"
#include "game/progression/ItemDecorManager.h"

void DoorBgCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_bgImage", _bgImage);
  v.Field("_bgSo", _bgSo);
}

void DoorBgCtrl::Show() {
  if (!_bgImage) return;
  if (!_bgSo) {
    if (ItemDecorManager* catalogue = ItemDecorManager::Instance())
      if (engine::Sprite* home = catalogue->GetSpriteCurrent(TypeItemDecor::bg)) _bgImage->SetSprite(home);
    return;
  }
  const int index = UserData::Instance().GetUsedFurniture(_bgSo->RoomId, DecorRoomUtils::GetBgId());
  engine::Sprite* look = _bgSo->GetItemAt(index);
  // Reached when the saved index gives no sprite. If the default is missing too, the image keeps
  // what it already shows.
  if (!look && _bgSo->HasDefaultItem && !_bgSo->Items.empty()) look = _bgSo->GetDefaultItem();
  if (!look) return;
  _bgImage->SetSprite(look);
  _bgImage->SetNativeSize();
  // Re-centred because the new sprite may differ in size from the old one.
  if (auto* rect = _bgImage->transform().AsRectTransform()) rect->SetAnchoredPosition({0, 0});
}
