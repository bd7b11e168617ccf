// MissionLocalization: a mission's description in the player's language, with "{0}" filled by
// the "minCount" parameter when present and not "0", else by the required amount.
#pragma once

#include <string>

#include "game/core/MissionSO.h"

class MissionLocalization {
 public:
  static std::string Localize(const MissionSO& mission);
};
