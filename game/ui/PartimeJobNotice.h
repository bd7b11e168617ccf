// PartimeJobNotice: the part-time job button's badge, shown from the part-time job's unlock level until the first visit.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/progression/UnlockModeCtrl.h"
#include "game/ui/LevelGatedNotice.h"

class PartimeJobNotice : public LevelGatedNotice {
  QUIMBEL_COMPONENT(PartimeJobNotice, LevelGatedNotice)
 public:
  engine::Ref<UnlockModeCtrl> _unlockModeCtrl;

  void Fields(engine::FieldVisitor& v) override { v.Field("_unlockModeCtrl", _unlockModeCtrl); }

 protected:
  void Awake() override;
  void OnEnable() override;
  int RequireLevel() override;
};
