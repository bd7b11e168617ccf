/*
 * Filters a kind's display list through the step's own rule, so the step decides what appears and
 * the list decides the order.
 */
#include "game/cooking_live/ShownItems.h"

#include "engine/core/Log.h"
#include "game/core/DecorItemData.h"

std::vector<DecorItemSO*> ShownItems(const BaseMakeJellyStep& step, DecorType type) {
  std::vector<DecorItemSO*> out;
  const std::vector<DecorItemSO*>* sorted = DecorItemData::GetSortedItems(type);
  if (!sorted) {
    engine::Log::Error("The display list SO/Sort/{} is missing", DecorTypeName(type));
    return out;
  }
  for (DecorItemSO* item : *sorted)
    if (step.CanShowItem(item)) out.push_back(item);
  return out;
}
