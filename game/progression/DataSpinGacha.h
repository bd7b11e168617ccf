// DataSpinGacha: the gacha wheel's slots in wheel order and, per spin number of the day, the
// weights of the positions of the day's bag.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldVisitor.h"

enum class TypeSpinReward { coin = 0, skin = 1 };
QUIMBEL_ENUM_NAMES(TypeSpinReward, {TypeSpinReward::coin, "coin"}, {TypeSpinReward::skin, "skin"})

struct DataSpineReward {
  TypeSpinReward typeSpinReward = TypeSpinReward::coin;
  int amount = 0;  // coins; also what a skin slot pays when no gacha skin is left

  void Fields(engine::FieldVisitor& v) {
    v.Field("typeSpinReward", typeSpinReward);
    v.Field("amount", amount);
  }
};

struct RatioSpin {
  std::vector<int> ratioSpin;  // percent points out of 100, one per bag position

  void Fields(engine::FieldVisitor& v) { v.Field("ratioSpin", ratioSpin); }
};

class DataSpinGacha : public engine::Asset {
 public:
  std::vector<DataSpineReward> reward;   // slot index = array index
  std::vector<RatioSpin> ratioSpinData;  // indexed by the spins already made today

  void Fields(engine::FieldVisitor& v) {
    v.Field("reward", reward);
    v.Field("ratioSpinData", ratioSpinData);
  }
};
