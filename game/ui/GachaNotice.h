// GachaNotice: the gacha button's badge, shown from the gacha's unlock level while spins are left
// today; it hides within a frame of the last spin.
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
  void Update() override;
  int RequireLevel() override;
};
