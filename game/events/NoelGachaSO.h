// NoelGachaSO: the pine-tree gacha's prize table, tiers in table order; the last is the top tier.
// A prize text is a number of coins, or an item id granted as written.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"

struct RewardRate {
  std::vector<std::string> Rewards;
  float Rate = 0.0f;  // relative weight of the tier

  void Fields(engine::FieldVisitor& v) {
    v.Field("Rewards", Rewards);
    v.Field("Rate", Rate);
  }
};

class NoelGachaSO : public engine::Asset {
 public:
  std::vector<RewardRate> Rewards;

  void Fields(engine::FieldVisitor& v) { v.Field("Rewards", Rewards); }

  // The top tier's prizes; empty without tiers.
  const std::vector<std::string>& TopTier() const;
};
