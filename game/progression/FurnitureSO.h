// FurnitureSO: one piece of the decoration room. Its asset name is the furniture id, and the
// location that shows it bears the same name. With a default item, Items[0] is the look shown
// while nothing is chosen and the variants follow; without one, every entry is a variant.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/media/Sprite.h"

class FurnitureSO : public engine::Asset {
 public:
  int Price = 0;
  std::string RoomId;  // the name of the room template the piece belongs to
  bool HasDefaultItem = false;
  engine::Sprite* Icon = nullptr;  // shown in the purchase dialog
  std::vector<engine::Sprite*> Items;

  void Fields(engine::FieldVisitor& v) {
    v.Field("Price", Price);
    v.Field("RoomId", RoomId);
    v.Field("HasDefaultItem", HasDefaultItem);
    v.Field("Icon", Icon);
    v.Field("Items", Items);
  }

  int VariantCount() const;                    // Items, less the default
  engine::Sprite* GetItemAt(int index) const;  // the variant; null outside the variants
  // Items[0]; throws std::logic_error "This furniture does not have default item" without one.
  engine::Sprite* GetDefaultItem() const;
  int GetIndexItem(int index) const { return HasDefaultItem ? index + 1 : index; }
  // The variant a fresh purchase stores: the first variant after the default (the last when
  // there is only one), else the first.
  int PurchaseIndex() const;
};
