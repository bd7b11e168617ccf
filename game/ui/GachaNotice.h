// GachaNotice: the gacha button's badge, shown from the gacha's unlock level; `NoticeIconCtrl`
// hides it once today's spins are used up.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/progression/GachaPopup.h"
#include "game/ui/LevelGatedNotice.h"

class GachaNotice : public LevelGatedNotice {
  QUIMBEL_COMPONENT(GachaNotice, LevelGatedNotice)
 public:
  engine::Ref<::GachaPopup> _gachaPopup;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  int RequireLevel() override;
};
