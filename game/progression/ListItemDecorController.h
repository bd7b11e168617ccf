// ListItemDecorController: the decor shop's list of one category, rebuilt from pooled cells on
// every tab click. An entry is listed when it is free, sold for coins or unlocked by a video,
// or when the player owns it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/TypeItemDecor.h"
#include "game/progression/ItemDecor.h"
#include "game/progression/ItemDecorData.h"

class ConfirmBuyPopup;
class CertPopup;

class ListItemDecorController : public engine::Script {
  QUIMBEL_COMPONENT(ListItemDecorController, engine::Script)
 public:
  engine::Ref<ItemDecor> itemDecorPrefab;             // the cell template, inactive
  std::vector<engine::Ref<ItemDecor>> listItemDecor;  // one slot per catalogue entry, empty when not listed
  DataItemDecor* dataItemDecor = nullptr;
  std::function<void()> onClickOtherType;
  engine::Ref<::ConfirmBuyPopup> confirmBuyPopup;
  engine::Ref<::CertPopup> certPopup;

  void Fields(engine::FieldVisitor& v) override;

  // Deselects the tab selected before, returns every cell to the pool and lists the category.
  void Init(TypeItemDecor type, std::function<void()> deselect);
  static bool Listed(TypeItemDecor type, const ItemDecorData& item);

 private:
  void Clear();
};
