// DecorItemData: the cooking-item catalogue. Loads one kind on its first request (items, icons,
// pictures, optional sort asset) and keeps the list for the run.
#pragma once

#include <vector>

#include "game/core/DecorItemSO.h"

class DecorItemData {
 public:
  // The items of a kind; the same list on every call until Clear. Read-only for callers.
  static const std::vector<DecorItemSO*>& GetDecorItemByType(DecorType type);
  // The Items of "SO/Sort/" + the kind's member name, loaded on each call, with the sprites the
  // catalogue gives them; nullptr when absent.
  static const std::vector<DecorItemSO*>* GetSortedItems(DecorType type);
  // Items of every kind, in enumeration then catalogue order, whose LevelRequire equals level.
  static std::vector<DecorItemSO*> GetDecorItemsByLevel(int level);
  static void Clear();
};
