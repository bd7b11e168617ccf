// EasterEggSO: one egg rank: its hatching time and weighted rewards. Assets are named after ranks.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldVisitor.h"
#include "game/core/RateRewardItem.h"

enum class EggRank { Normal = 0, Silver = 1, Gold = 2, Diamond = 3 };
QUIMBEL_ENUM_NAMES(EggRank, {EggRank::Normal, "Normal"}, {EggRank::Silver, "Silver"}, {EggRank::Gold, "Gold"},
                   {EggRank::Diamond, "Diamond"})

class EasterEggSO : public engine::Asset {
 public:
  static constexpr const char* DEFAULT_EGG = "Normal";

  EggRank Rank = EggRank::Normal;
  float HatchingTime = 0.0f;  // seconds
  std::vector<RateRewardItem> Rewards;
  int FallbackCoin = 0;  // paid when no reward can be paid (all owned, or a malformed coin text)

  void Fields(engine::FieldVisitor& v) {
    v.Field("Rank", Rank);
    v.Field("HatchingTime", HatchingTime);
    v.Field("Rewards", Rewards);
    v.Field("FallbackCoin", FallbackCoin);
  }
};
