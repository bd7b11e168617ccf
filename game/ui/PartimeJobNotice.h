// PartimeJobNotice: the part-time job button's badge, shown from the part-time job's unlock level;
// `NoticeIconCtrl` hides it after the first visit.
#pragma once

#include "game/ui/LevelGatedNotice.h"

class PartimeJobNotice : public LevelGatedNotice {
  QUIMBEL_COMPONENT(PartimeJobNotice, LevelGatedNotice)
 protected:
  int RequireLevel() override;
};
