/*
 * Keeps one item per kind in decorItems_ and redraws the whole dish from that map after each add
 * or remove. The plate and toppings each fill their own slot, while mold and jelly water together
 * select one finished picture.
 */
#include "game/cooking_live/DecorCtrl.h"

#include "engine/core/GameObject.h"
#include "game/core/ImageUtils.h"
#include "game/core/MukbangItemData.h"

void DecorCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_slots", _slots);
  v.Field("_mukbangItemIcon", _mukbangItemIcon);
}

// Adds to the items already held, so call Clear first for a fresh dish. A null list changes only
// Item.
bool DecorCtrl::Init(MukbangItemSO* item, const std::vector<DecorItemSO*>* decorItems) {
  Item = item;
  if (decorItems)
    for (DecorItemSO* d : *decorItems) AddDecor(d);
  return true;
}

void DecorCtrl::Clear() { decorItems_.clear(); }

bool DecorCtrl::SetDecorItems(const std::vector<DecorItemSO*>& items) {
  for (DecorItemSO* item : items) AddDecor(item);
  return true;
}

void DecorCtrl::AddDecor(DecorItemSO* item) {
  if (!item) return;
  decorItems_[item->ItemType] = item;
  ReloadItem();
}

// Removes whatever item of that kind is held, even if it is a different one from the argument.
void DecorCtrl::RemoveDecor(DecorItemSO* item) {
  if (!item) return;
  decorItems_.Remove(item->ItemType);
  ReloadItem();
}

engine::Image* DecorCtrl::GetSlot(DecorType type) const {
  engine::Ref<engine::Image> slot;
  return _slots.TryGetValue(type, slot) ? slot.Get() : nullptr;
}

void DecorCtrl::SetMukbangIcon(engine::Sprite* icon) {
  if (!_mukbangItemIcon) return;
  if (!icon) {
    _mukbangItemIcon->gameObject().SetActive(false);
    return;
  }
  Show(_mukbangItemIcon.Get(), icon);
}

void DecorCtrl::Show(engine::Image* image, engine::Sprite* sprite) {
  if (!image) return;
  image->gameObject().SetActive(true);
  image->SetSprite(sprite);
  image->SetNativeSize();
}

void DecorCtrl::ReloadItem() {
  // Everything is hidden first, so a kind that was removed does not stay on screen.
  for (auto& [type, slot] : _slots)
    if (slot) slot->gameObject().SetActive(false);
  for (auto& [type, item] : decorItems_) {
    engine::Image* slot = GetSlot(type);
    if (!slot) continue;
    slot->gameObject().SetActive(true);
    switch (type) {
      case DecorType::Plate: Show(slot, item->Icon); break;
      case DecorType::Topping1:
        Show(slot, item->ItemIMG);
        ImageUtils::PivotBySprite(slot);
        break;
      case DecorType::Topping2:
        // This item means no sprinkles: its layer is switched off again, yet DecorItems still
        // returns it.
        if (item->name() == kNoSprinkles) {
          slot->gameObject().SetActive(false);
        } else {
          Show(slot, item->ItemIMG);
        }
        break;
      default: break;
    }
  }
  // Stays hidden unless both parts are chosen and their dish has pictures. A plate and a mold
  // alone draw just the plate; adding the water brings up the last entry of Steps.
  if (_mukbangItemIcon) _mukbangItemIcon->gameObject().SetActive(false);
  DecorItemSO* mold = nullptr;
  DecorItemSO* water = nullptr;
  if (!decorItems_.TryGetValue(DecorType::Mold, mold) || !decorItems_.TryGetValue(DecorType::Jellywater, water)) return;
  MukbangItemSO* dish = MukbangItemData::GetItem(*mold, *water);
  if (dish && !dish->Steps.empty()) SetMukbangIcon(dish->Steps.back());
}
