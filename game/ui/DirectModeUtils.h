// DirectModeUtils: the sub-mode a daily mission passes to DirectToMode.
#pragma once

#include <optional>
#include <string>

class MissionSO;

class DirectModeUtils {
 public:
  // A Decor mission's "itemType" parameter; nothing for other modes or when it has none.
  static std::optional<std::string> GetSubMode(const MissionSO& mission);
};
