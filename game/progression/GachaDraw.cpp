/*
 * Draws slots from a text bag by weight and removes them.
 */
#include "game/progression/GachaDraw.h"

namespace GachaDraw {

std::string FullBag(int slotCount) {
  std::string bag;
  for (int k = 0; k < slotCount && k < kMaxSlots; ++k) bag += "," + std::to_string(k);
  return bag;
}

int DrawPosition(const std::vector<int>& weights, int r) {
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Weights 50, 30, 20 with r = 60 give sums 50 and 80, so position 1 is drawn.
    sum += weights[i];
    if (sum > r) return static_cast<int>(i);
  }
  return 0;
}

int TakeFromBag(std::string& bag, int position) {
  std::size_t at = std::string::npos;
  int entry = 0;
  for (std::size_t i = 0; i < bag.size(); ++i) {
    if (bag[i] != ',') continue;
    if (entry == position) {
      at = i;
      break;
    }
    ++entry;
  }
  if (at == std::string::npos) at = bag.find(',');
  if (at == std::string::npos || at + 1 >= bag.size()) return -1;
  const char digit = bag[at + 1];
  if (digit < '0' || digit > '9') return -1;
  // Comma and digit go together: taking position 1 from ",0,2,3" returns 2 and leaves ",0,3".
  bag.erase(at, 2);
  return digit - '0';
}

}  // namespace GachaDraw
