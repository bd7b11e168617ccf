#include "game/cooking_live/FinishedPanel.h"

#include "engine/core/GameObject.h"
#include "game/core/DataCache.h"

void FinishedPanel::ShowPanel(MukbangItemSO*, const std::vector<DecorItemSO*>&, int coin) { Show(coin); }

void FinishedPanel::ShowSeafoodPanel(FishSO*, ToppingSO*, int coin) { Show(coin); }

void FinishedPanel::Show(int coin) {
  DataCache::IsLevelUp() = false;
  coin_ = coin;
  gameObject().SetActive(true);
}
