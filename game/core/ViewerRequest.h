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

  // Whether a dish (given as a request holding only its items) meets this request: every
  // requested item other than a plate is among the dish's items, by asset name. One-sided:
  // items the request does not name do not matter. No dish: false.
  bool Equals(const ViewerRequest* other) const {
    if (!other) return false;
    for (const DecorItemSO* wanted : Items) {
      if (!wanted || wanted->ItemType == DecorType::Plate) continue;
      bool found = false;
      for (const DecorItemSO* item : other->Items) found = found || (item && item->name() == wanted->name());
      if (!found) return false;
    }
    return true;
  }
};
