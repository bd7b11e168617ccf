// DecorItemSO: one cooking item (a data asset named by its id); SortOrder: the display order of
// one kind.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/media/Sprite.h"
#include "game/core/DecorType.h"

class DecorItemSO : public engine::Asset {
 public:
  static constexpr const char* PERMANENT = "Permanent";

  DecorType ItemType = DecorType::Mold;
  engine::Sprite* Icon = nullptr;     // set by the catalogue at load
  engine::Sprite* ItemIMG = nullptr;  // set by the catalogue at load when the kind has pictures
  int Price = 0;
  int LevelRequire = 0;
  ::UnlockType UnlockType = ::UnlockType::Free;
  std::string EventShowItem = PERMANENT;  // "Permanent" or a HolidayEventType name

  void Fields(engine::FieldVisitor& v) {
    v.Field("ItemType", ItemType);
    v.Field("Icon", Icon);
    v.Field("ItemIMG", ItemIMG);
    v.Field("Price", Price);
    v.Field("LevelRequire", LevelRequire);
    v.Field("UnlockType", UnlockType);
    v.Field("EventShowItem", EventShowItem);
  }
};

class SortOrder : public engine::Asset {
 public:
  std::vector<DecorItemSO*> Items;

  void Fields(engine::FieldVisitor& v) { v.Field("Items", Items); }
};
