/*
 * Maps variant indices to sprites, skipping the default look at Items[0] when there is one.
 */
#include "game/progression/FurnitureSO.h"

#include <algorithm>
#include <stdexcept>

int FurnitureSO::VariantCount() const {
  const int n = static_cast<int>(Items.size());
  return HasDefaultItem ? std::max(0, n - 1) : n;
}

engine::Sprite* FurnitureSO::GetItemAt(int index) const {
  if (index < 0 || index >= VariantCount()) return nullptr;
  return Items[static_cast<std::size_t>(GetIndexItem(index))];
}

engine::Sprite* FurnitureSO::GetDefaultItem() const {
  if (!HasDefaultItem || Items.empty()) throw std::logic_error("This furniture does not have default item");
  return Items[0];
}

int FurnitureSO::PurchaseIndex() const {
  // With a default and three Items there are two variants, so the result is 1; with two Items it
  // is 0.
  if (!HasDefaultItem) return 0;
  return std::clamp(1, 0, std::max(0, VariantCount() - 1));
}
