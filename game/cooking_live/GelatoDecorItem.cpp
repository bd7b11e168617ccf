/*
 * Fills the images of one gelato view from its items. The three Show methods find the image list
 * for the item's kind through SlotsOf and pass each picture to the static Show, which decides on
 * size and visibility. GelatoMukbang calls them on every stage view, so all stages show the same
 * gelato.
 */
#include "game/cooking_live/GelatoDecorItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

void GelatoDecorItem::Fields(engine::FieldVisitor& v) {
  v.Field("_decorSlots", _decorSlots);
  v.Field("_enableAll", _enableAll);
}

void GelatoDecorItem::ResetItem() {
  for (auto& [type, images] : _decorSlots)
    for (auto& image : images) {
      if (!image) continue;
      image->SetSprite(nullptr);
      image->gameObject().SetActive(false);
    }
}

// Returns a pointer into _decorSlots, not a copy, or null when there is nothing to draw. A null
// item is passed over silently, a kind without images with a warning.
std::vector<engine::Ref<engine::Image>>* GelatoDecorItem::SlotsOf(const DecorItemSO* item) {
  if (!item) return nullptr;
  auto found = _decorSlots.find(item->ItemType);
  if (found == _decorSlots.end()) {
    engine::Log::Warning("GelatoDecorItem on '{}' has no images for {}", path(), DecorTypeName(item->ItemType));
    return nullptr;
  }
  return &found->second;
}

void GelatoDecorItem::Show(engine::Image* image, engine::Sprite* sprite, bool visible) {
  image->SetSprite(sprite);
  if (sprite) image->SetNativeSize();
  // With visible false the image keeps its current state; this never hides one.
  if (visible) image->gameObject().SetActive(true);
}

void GelatoDecorItem::ShowCup(DecorItemSO* item) {
  auto* images = SlotsOf(item);
  if (!images) return;
  for (std::size_t i = 0; i < images->size(); ++i) {
    engine::Image* image = (*images)[i].Get();
    if (!image) continue;
    // From the third image on, the sprite already set is kept and only its size and visibility are
    // refreshed.
    engine::Sprite* sprite = i == 0 ? item->ItemIMG : i == 1 ? item->Icon : image->sprite();
    Show(image, sprite, true);
  }
}

void GelatoDecorItem::ShowIcecream(DecorItemSO* item, int index) {
  auto* images = SlotsOf(item);
  if (!images) return;
  if (index < 0 || index >= static_cast<int>(images->size()) || !(*images)[static_cast<std::size_t>(index)]) {
    engine::Log::Warning("GelatoDecorItem on '{}' has no scoop image {}", path(), index);
    return;
  }
  Show((*images)[static_cast<std::size_t>(index)].Get(), item->Icon, _enableAll);
}

void GelatoDecorItem::ShowTopping(DecorItemSO* item) {
  auto* images = SlotsOf(item);
  if (!images) return;
  for (std::size_t i = 0; i < images->size(); ++i) {
    engine::Image* image = (*images)[i].Get();
    if (!image) continue;
    // The number follows the position in the list, so an unset image leaves a gap: if image 1 is
    // missing, images 0 and 2 still use "_1" and "_3".
    const std::string path = kToppingFolder + item->name() + "_" + std::to_string(i + 1);
    engine::Sprite* sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) engine::Log::Error("GelatoDecorItem: no topping sprite '{}'", path);
    Show(image, sprite, _enableAll);
  }
}
