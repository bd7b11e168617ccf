// ViewerRequest: a viewer's wish for the current jelly level: the cooking items asked for, the
// coins offered, the viewer's avatar and name.
#pragma once

#include <string>
#include <vector>

#include "engine/media/Sprite.h"
#include "game/core/DecorItemSO.h"

struct ViewerRequest {
  std::vector<DecorItemSO*> Items;
  int Reward = 0;
  engine::Sprite* BotAvt = nullptr;
  std::string BotName;
};
