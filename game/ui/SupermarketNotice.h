// SupermarketNotice: the supermarket button's badge, shown from the supermarket's unlock level until the first visit.
#pragma once

#include "game/ui/LevelGatedNotice.h"

class SupermarketNotice : public LevelGatedNotice {
  QUIMBEL_COMPONENT(SupermarketNotice, LevelGatedNotice)
 protected:
  void OnEnable() override;
  int RequireLevel() override;
};
