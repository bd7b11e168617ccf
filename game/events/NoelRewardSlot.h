// NoelRewardSlot: one day of the Christmas login calendar: a wrapped gift until claimed, then its
// reward: the coin amount, or the skeletal picture of the skin named by the reward text.
#pragma once

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

class NoelRewardSlot : public engine::Script {
  QUIMBEL_COMPONENT(NoelRewardSlot, engine::Script)
 public:
  engine::Ref<engine::GameObject> _hideIcon;
  engine::Ref<engine::GameObject> _rewardIcon;
  engine::Ref<engine::SkeletonGraphic> _skeleton;
  engine::Ref<engine::Text> _coinTxt;

  void Fields(engine::FieldVisitor& v) override;

  void SetReward(const std::string& reward);
  void SetClaimed();
  const std::string& Reward() const { return _reward; }
  bool IsClaimed() const { return _claimed; }

 private:
  std::string _reward;
  bool _claimed = false;
};
