// MilestoneIconCtrl: the icon of one milestone on its bar: its threshold as text, and a short
// "milestone-egg" animation after which it shows the reached (lock) or open (unlock) look.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/progression/Milestone.h"
#include "game/ui/ImageUnlockable.h"

class MilestoneIconCtrl : public ImageUnlockable {
  QUIMBEL_COMPONENT(MilestoneIconCtrl, ImageUnlockable)
 public:
  engine::Ref<engine::Text> _RequiredValueTxt;
  engine::Ref<engine::Animator> _Animator;
  Milestone _Milestone;

  MilestoneIconCtrl() {
    _lockType = LockType::SwapSprite;
    _resetNativeSize = true;
  }
  void Fields(engine::FieldVisitor& v) override;

  virtual bool Init(const Milestone& milestone);
  virtual void SetReachedMilestone(bool isReached);
};
