// DirectToMode: opens the screen of a game mode by its DirectMode value (the thought bubble and
// the daily missions' go buttons).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/DirectMode.h"

class DirectToMode {
 public:
  // subModes: for Decor, its first entry (when present and not nothing) names the decor kind.
  static void Direct(DirectMode mode, const std::vector<std::optional<std::string>>& subModes = {});
};
