#include "game/supermarket_seafood/EndLivePanel.h"

#include "game/core/DataCache.h"

void EndLivePanel::ShowPanel(engine::Texture2D*, engine::Vector2, int coin, int viewer) {
  DataCache::IsLevelUp() = false;
  coin_ = coin;
  viewer_ = viewer;
}
