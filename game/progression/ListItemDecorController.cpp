/*
 * Rebuilds the shop list for one category. Init deselects the previous tab, returns the old cells
 * to the pool, then spawns a cell for each listed entry and hands it callbacks that open the buy
 * and certificate popups.
 */
#include "game/progression/ListItemDecorController.h"

#include "engine/core/GameObject.h"
#include "game/core/SmartPool.h"
#include "game/progression/CertPopup.h"
#include "game/progression/ConfirmBuyPopup.h"
#include "game/progression/ItemDecorManager.h"

void ListItemDecorController::Fields(engine::FieldVisitor& v) {
  v.Field("itemDecorPrefab", itemDecorPrefab);
  v.Field("confirmBuyPopup", confirmBuyPopup);
  v.Field("certPopup", certPopup);
}

bool ListItemDecorController::Listed(TypeItemDecor type, const ItemDecorData& item) {
  switch (item.typeUnlock) {
    case TypeUnlockItemDecor::free:
    case TypeUnlockItemDecor::coin:
    case TypeUnlockItemDecor::ad: return true;
    default: return ItemDecorManager::IsOwnerItem(type, item.id);
  }
}

void ListItemDecorController::Clear() {
  SmartPool* pool = SmartPool::Instance();
  // Cells already switched off are not despawned again.
  for (auto& cell : listItemDecor)
    if (cell && cell->gameObject().activeSelf() && pool) pool->Despawn(&cell->gameObject());
  listItemDecor.clear();
}

void ListItemDecorController::Init(TypeItemDecor type, std::function<void()> deselect) {
  // Runs the old tab's callback before replacing it. Clicking the same tab twice runs its own
  // deselect, so a tab should mark itself selected after this call.
  if (onClickOtherType) onClickOtherType();
  onClickOtherType = std::move(deselect);
  Clear();
  ItemDecorManager* catalogue = ItemDecorManager::Instance();
  const std::vector<ItemDecorData>* items = catalogue ? catalogue->GetItemListByType(type) : nullptr;
  SmartPool* pool = SmartPool::Instance();
  if (!items || !pool || !itemDecorPrefab) return;
  engine::Ref<ListItemDecorController> self(this);
  for (const ItemDecorData& item : *items) {
    if (!Listed(type, item)) {
      // An empty reference holds the place of an entry that is not listed.
      listItemDecor.emplace_back();
      continue;
    }
    engine::GameObject* go = pool->Spawn(&itemDecorPrefab->gameObject(), {0, 0, 0});
    // Read before the parent changes and put back afterwards, so the cell keeps its local
    // position.
    const engine::Vector3 local = go->transform().localPosition();
    go->transform().SetParent(&transform(), false);
    go->transform().SetLocalPosition(local);
    go->transform().SetLocalScale({1, 1, 1});
    // Reused cells may carry an old sibling position; moving each to the end gives catalogue
    // order.
    go->transform().SetAsLastSibling();
    go->SetActive(true);
    auto* cell = go->GetComponent<ItemDecor>();
    if (!cell) continue;
    const bool shown = cell->SetData(
        item, type,
        [self](TypeItemDecor t, const ItemDecorData& d) {
          if (self && self->confirmBuyPopup) self->confirmBuyPopup->ActivePopup(t, d);
        },
        [self](const ItemDecorData& d, bool first) {
          if (self && self->certPopup) self->certPopup->ActivePopup(d, first);
        });
    // On false the cell is back in the pool, so only an empty slot is kept.
    listItemDecor.emplace_back(shown ? cell : nullptr);
  }
}
