/*
 * Shows the burger's layers as they are chosen and remembers the item behind each one.
 */
#include "game/cooking_live/HamburgerDecor.h"

#include "engine/core/GameObject.h"
#include "game/core/ImageUtils.h"

void HamburgerDecor::Fields(engine::FieldVisitor& v) {
  v.Field("_decorSlots", _decorSlots);
  v.Field("_sauceSkeleton", _sauceSkeleton);
}

void HamburgerDecor::ClearDecor() {
  _decorItems = {};
  if (_sauceSkeleton) _sauceSkeleton->gameObject().SetActive(false);
  for (auto& [type, image] : _decorSlots)
    if (image) image->gameObject().SetActive(false);
}

void HamburgerDecor::SetDecor(DecorItemSO* item) {
  if (!item) return;
  // Recorded before the image is looked up, so a kind without an image still appears in
  // DecorItems.
  _decorItems[item->ItemType] = item;
  engine::Ref<engine::Image> image;
  if (!_decorSlots.TryGetValue(item->ItemType, image) || !image) return;
  image->gameObject().SetActive(true);
  image->SetSprite(item->ItemIMG);
  if (item->ItemIMG) image->SetNativeSize();
  ImageUtils::PivotBySprite(image.Get());
}
