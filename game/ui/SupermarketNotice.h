// SupermarketNotice: the supermarket button's badge, shown from the supermarket's unlock level;
// `NoticeIconCtrl` hides it after the first visit.
#pragma once

#include "game/ui/LevelGatedNotice.h"

class SupermarketNotice : public LevelGatedNotice {
  QUIMBEL_COMPONENT(SupermarketNotice, LevelGatedNotice)
 protected:
  int RequireLevel() override;
};
