// ItemDecorManager: the decor catalogue of skins, pets, backgrounds, tables and decorations:
// lookups by category and id or by item-id text ("skin12"), and the equipped item of a category
// (the preference category name + "_equip", -1 for none).
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SingletonDontDestroy.h"
#include "game/core/TypeItemDecor.h"
#include "game/progression/ItemDecorData.h"

class ItemDecorManager : public SingletonDontDestroy<ItemDecorManager> {
  QUIMBEL_COMPONENT(ItemDecorManager, engine::Script)
 public:
  static constexpr const char* kEquipSuffix = "_equip";
  static constexpr TypeItemDecor kOrder[] = {TypeItemDecor::skin, TypeItemDecor::pet, TypeItemDecor::bg,
                                             TypeItemDecor::table, TypeItemDecor::decor};

  DataItemDecor* dataSkin = nullptr;
  DataItemDecor* dataBG = nullptr;
  DataItemDecor* dataDecor = nullptr;
  DataItemDecor* dataTable = nullptr;
  DataItemDecor* dataPet = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  static std::string GetItemId(TypeItemDecor type, int id);  // skin and 12 give "skin12"
  const std::vector<ItemDecorData>* GetItemListByType(TypeItemDecor type) const;
  const ItemDecorData* GetItemDecorData(TypeItemDecor type, int id) const;
  static int GetIdEquipCurrent(TypeItemDecor type);
  // The catalogue name of the equipped pet; empty when none is equipped or none matches.
  std::string GetDataNamePet() const;
  // The entry an item-id text names: the first category whose name begins the text and whose
  // remainder is a 32-bit decimal id of one of its entries; null when none.
  const ItemDecorData* GetItemByName(const std::string& name) const;
  // The first category whose name begins the text; skin when none does.
  static TypeItemDecor GetItemDecorType(const std::string& name);
};
