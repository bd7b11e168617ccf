// ShownItems: a kind's display list, kept to the items a jelly step may show.
#pragma once

#include <vector>

#include "game/cooking_live/BaseMakeJellyStep.h"
#include "game/core/DecorType.h"

// The sorted items of the kind for which the step's CanShowItem holds, in list order; a missing
// display list is logged and gives no items.
std::vector<DecorItemSO*> ShownItems(const BaseMakeJellyStep& step, DecorType type);
