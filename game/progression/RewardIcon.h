// RewardIcon: the picture of the day's mission reward: coins with their number, a skin on the
// character, a pet playing its idle, or a background, table or decor item in its frame.
#pragma once

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TypeItemDecor.h"

class RewardIcon : public engine::Script {
  QUIMBEL_COMPONENT(RewardIcon, engine::Script)
 public:
  engine::Ref<engine::SkeletonGraphic> _characterSkel, _petSkel;
  engine::Ref<engine::Image> _coinIcon, _decorIcon, _bgIcon, _tableIcon;
  engine::Ref<engine::Text> _coinText;
  engine::Ref<engine::GameObject> _frameObj;

  void Fields(engine::FieldVisitor& v) override;
  void SetRewardIcon(const std::string& reward);
  void DisableAllIcons();
  engine::Image* GetShowImage(TypeItemDecor type) const;  // bg, table or decor; else null
};
