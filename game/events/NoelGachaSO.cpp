/*
 * Returns the last tier's prizes by reference, without copying the list.
 */
#include "game/events/NoelGachaSO.h"

const std::vector<std::string>& NoelGachaSO::TopTier() const {
  static const std::vector<std::string> kNone;
  return Rewards.empty() ? kNone : Rewards.back().Rewards;
}
