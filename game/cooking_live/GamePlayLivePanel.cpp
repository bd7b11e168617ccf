#include "game/cooking_live/GamePlayLivePanel.h"

#include "engine/core/GameObject.h"
#include "game/core/DataCache.h"

void GamePlayLivePanel::ShowPanel(GamePlayMode mode) {
  DataCache::GameMode() = mode;
  gameObject().SetActive(true);
}
