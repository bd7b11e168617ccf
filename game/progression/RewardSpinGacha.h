// RewardSpinGacha: one slot of the gacha wheel: its coin amount, or the gacha skin of the day
// while an unowned gacha skin exists.
#pragma once

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/progression/DataSpinGacha.h"

class RewardSpinGacha : public engine::Script {
  QUIMBEL_COMPONENT(RewardSpinGacha, engine::Script)
 public:
  DataSpineReward data;
  engine::Ref<engine::Text> textAmountReward;  // its parent is the coin view
  engine::Ref<engine::SkeletonGraphic> skeletonSkin;
  bool isCoin = true;

  void Fields(engine::FieldVisitor& v) override;
  void FillData(const DataSpineReward& reward);
};
