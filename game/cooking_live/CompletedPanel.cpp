#include "game/cooking_live/CompletedPanel.h"

void CompletedPanel::ShowCompletedPanel(engine::GameObject* item, GamePlayMode mode) {
  gameObject().SetActive(true);
  item_ = item;
  mode_ = mode;
}
