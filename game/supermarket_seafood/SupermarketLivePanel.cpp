#include "game/supermarket_seafood/SupermarketLivePanel.h"

#include <algorithm>

namespace {
float IconArea(const SupermarketItemSO* item) {
  engine::Sprite* icon = item ? item->GetIcon() : nullptr;
  return icon ? icon->size.x * icon->size.y : 0.0f;
}
}  // namespace

void SupermarketLivePanel::ShowPanel(const std::vector<SupermarketItemSO*>& items) {
  items_ = items;
  std::stable_sort(items_.begin(), items_.end(),
                   [](const SupermarketItemSO* a, const SupermarketItemSO* b) { return IconArea(a) > IconArea(b); });
}
