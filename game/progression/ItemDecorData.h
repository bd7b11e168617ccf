// ItemDecorData: one decor catalogue entry; DataItemDecor: the entries of one category, in
// display order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "engine/media/Sprite.h"
#include "game/core/TypeItemDecor.h"
#include "game/progression/TypeUnlockItemDecor.h"

struct ItemDecorData {
  int id = 0;        // unique within its category
  std::string name;  // display name; a pet's idle animation suffix and default name
  TypeUnlockItemDecor typeUnlock = TypeUnlockItemDecor::free;
  int price = 0;
  engine::Sprite* sprite = nullptr;  // backgrounds, tables and decorations

  void Fields(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("name", name);
    v.Field("typeUnlock", typeUnlock);
    v.Field("price", price);
    v.Field("sprite", sprite);
  }
};

class DataItemDecor : public engine::Asset {
 public:
  TypeItemDecor typeItem = TypeItemDecor::skin;
  std::vector<ItemDecorData> dataSkin;  // this name in every category

  void Fields(engine::FieldVisitor& v) {
    v.Field("typeItem", typeItem);
    v.Field("dataSkin", dataSkin);
  }
};
