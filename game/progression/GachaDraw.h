// GachaDraw: the day's bag of slots not yet won, stored as text (",0,1,2" for three slots, one
// decimal digit per slot), and the weighted draw of a position in it.
#pragma once

#include <string>
#include <vector>

namespace GachaDraw {

constexpr int kMaxSlots = 10;  // one digit per slot

std::string FullBag(int slotCount);  // ",0,1,...,n-1"; slots past 9 are left out
// The first position whose prefix sum of weights exceeds r (0..99); 0 when none does.
int DrawPosition(const std::vector<int>& weights, int r);
// Removes the entry at position (the first entry when there is none) and gives its slot
// index; -1 when the bag holds no readable entry, the bag then unchanged.
int TakeFromBag(std::string& bag, int position);

}  // namespace GachaDraw
