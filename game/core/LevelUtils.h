// LevelUtils: levels from experience with a table of thresholds ("SO/LevelSO/<type>"), and the
// experience range of a level for progress bars.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

class LevelUtils {
 public:
  static constexpr const char* UserType = "User";

  static const std::vector<int>* GetLevelExp(const std::string& type);  // nullptr when the asset is missing
  static int GetLevel(const std::string& type, int exp);
  static int GetUserLevel();
  static bool IsLevelUp(int firstExp, int lastExp);
  static std::optional<std::pair<int, int>> GetRangeExp(const std::string& type, int level);
};
