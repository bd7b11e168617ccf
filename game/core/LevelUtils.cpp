/*
 * Turns experience into levels by counting the thresholds reached in a table loaded on demand.
 * GetLevelExp supplies the table to the other lookups and caches it by type. CheckTable only logs
 * bad content, and the table is used all the same.
 */
#include "game/core/LevelUtils.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/io/Resources.h"
#include "game/core/ArrayIntSO.h"
#include "game/core/UserData.h"

namespace {
struct Cache {
  std::map<std::string, ArrayIntSO*> data;
};

// A level table starts at 0 and rises; content that breaks this is named at load.
void CheckTable(const std::string& type, const ArrayIntSO& table) {
  const auto& t = table.Arrays;
  if (type == LevelUtils::UserType && (t.empty() || t.front() != 0))
    engine::Log::Error("Level table 'SO/LevelSO/{}' must start at 0.", type);
  for (size_t i = 1; i < t.size(); ++i) {
    if (t[i] <= t[i - 1]) {
      engine::Log::Error("Level table 'SO/LevelSO/{}' is not ascending at entry {}.", type, i);
      break;
    }
  }
}
}  // namespace

const std::vector<int>* LevelUtils::GetLevelExp(const std::string& type) {
  auto& cache = engine::RunLocal<Cache>().data;
  if (auto it = cache.find(type); it != cache.end()) return &it->second->Arrays;
  auto* asset = engine::Resources::Load<ArrayIntSO>("SO/LevelSO/" + type);
  // A miss is not cached, so each later call tries the load again and logs again.
  if (!asset) {
    engine::Log::Info("ArrayIntSO: " + type + " doesn't exists!");
    return nullptr;
  }
  CheckTable(type, *asset);
  cache[type] = asset;
  return &asset->Arrays;
}

// With thresholds 0, 100, 300, an exp of 99 gives level 1 and 100 gives level 2. Stopping at the
// first larger threshold relies on ascending order. A missing table gives 0.
int LevelUtils::GetLevel(const std::string& type, int exp) {
  const auto* table = GetLevelExp(type);
  if (!table) return 0;
  int level = 0;
  for (int threshold : *table) {
    if (exp < threshold) break;
    ++level;
  }
  return level;
}

int LevelUtils::GetUserLevel() { return GetLevel(UserType, UserData::Instance().GetExp()); }

bool LevelUtils::IsLevelUp(int firstExp, int lastExp) {
  return GetLevel(UserType, firstExp) != GetLevel(UserType, lastExp);
}

std::optional<std::pair<int, int>> LevelUtils::GetRangeExp(const std::string& type, int level) {
  const auto* table = GetLevelExp(type);
  if (!table || table->empty()) return std::nullopt;
  const auto& t = *table;
  int n = static_cast<int>(t.size());
  if (level <= 0) return std::make_pair(0, t[0]);  // below the first threshold
  if (n == 1) return std::make_pair(t[0], t[0]);
  // Level 1 starts at index 0, so with 0, 100, 300 level 2 spans 100 to 300.
  if (level < n) return std::make_pair(t[static_cast<size_t>(level - 1)], t[static_cast<size_t>(level)]);
  // The top level has no next threshold and reuses the last range, again 100 to 300 for level 3.
  return std::make_pair(t[static_cast<size_t>(n - 2)], t[static_cast<size_t>(n - 1)]);
}
