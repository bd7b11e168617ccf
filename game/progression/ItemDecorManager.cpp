#include "game/progression/ItemDecorManager.h"

#include "engine/io/Preferences.h"
#include "game/core/Utils.h"

namespace {
bool StartsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }
}  // namespace

void ItemDecorManager::Fields(engine::FieldVisitor& v) {
  v.Field("dataSkin", dataSkin);
  v.Field("dataBG", dataBG);
  v.Field("dataDecor", dataDecor);
  v.Field("dataTable", dataTable);
  v.Field("dataPet", dataPet);
}

std::string ItemDecorManager::GetItemId(TypeItemDecor type, int id) { return ToString(type) + std::to_string(id); }

const std::vector<ItemDecorData>* ItemDecorManager::GetItemListByType(TypeItemDecor type) const {
  DataItemDecor* data = nullptr;
  switch (type) {
    case TypeItemDecor::skin: data = dataSkin; break;
    case TypeItemDecor::pet: data = dataPet; break;
    case TypeItemDecor::bg: data = dataBG; break;
    case TypeItemDecor::table: data = dataTable; break;
    case TypeItemDecor::decor: data = dataDecor; break;
  }
  return data ? &data->dataSkin : nullptr;
}

const ItemDecorData* ItemDecorManager::GetItemDecorData(TypeItemDecor type, int id) const {
  const auto* list = GetItemListByType(type);
  if (!list) return nullptr;
  for (const ItemDecorData& item : *list)
    if (item.id == id) return &item;
  return nullptr;
}

int ItemDecorManager::GetIdEquipCurrent(TypeItemDecor type) {
  return engine::Preferences::GetInt(std::string(ToString(type)) + kEquipSuffix, -1);
}

std::string ItemDecorManager::GetDataNamePet() const {
  int id = GetIdEquipCurrent(TypeItemDecor::pet);
  if (id < 0) return {};
  const ItemDecorData* pet = GetItemDecorData(TypeItemDecor::pet, id);
  return pet ? pet->name : std::string();
}

const ItemDecorData* ItemDecorManager::GetItemByName(const std::string& name) const {
  for (TypeItemDecor type : kOrder) {
    std::string_view category = ToString(type);
    int id = 0;
    if (!StartsWith(name, category) || !Qo::Utils::TryParseInt(std::string_view(name).substr(category.size()), id)) continue;
    if (const ItemDecorData* item = GetItemDecorData(type, id)) return item;
  }
  return nullptr;
}

TypeItemDecor ItemDecorManager::GetItemDecorType(const std::string& name) {
  for (TypeItemDecor type : kOrder)
    if (StartsWith(name, ToString(type))) return type;
  return TypeItemDecor::skin;
}
