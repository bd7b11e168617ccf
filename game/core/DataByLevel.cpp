/*
 * Picks a level's range by clamped position: with three entries, 5 reads entry 2.
 */
#include "game/core/DataByLevel.h"

#include <algorithm>

RangeValue DataByLevel::At(const std::vector<RangeValue>& list, int index) {
  // Clamping needs at least one entry; otherwise the upper bound would be -1, below the lower.
  if (list.empty()) return {};
  auto last = static_cast<int>(list.size()) - 1;
  return list[static_cast<std::size_t>(std::clamp(index, 0, last))];
}
