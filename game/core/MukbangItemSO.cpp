#include "game/core/MukbangItemSO.h"

bool SupermarketItemListSO::Contains(const std::string& itemName) const {
  for (const SupermarketItemSO* item : Items)
    if (item && item->name() == itemName) return true;
  return false;
}
