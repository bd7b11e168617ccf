// GachaPopup: the daily gacha wheel dialog and its spin counters.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class GachaPopup : public Popup {
  QUIMBEL_COMPONENT(GachaPopup, Popup)
 public:
  static constexpr const char* NUMBER_SPIN_TODAY_KEY = "NUMBER_SPIN_TODAY";
  static constexpr int NUMBER_SPIN_MAX_PER_DAY = 4;

  static int NUMBER_SPIN_TODAY();  // spins used today, 0 when never stored
  static void SetNUMBER_SPIN_TODAY(int value);
};
