// BlindboxMachineCtrl: the blind-box machine's presence on the floor: shown only while the
// remote switch "ENABLE_BLIND_BOX" is on, read once at its creation.
#pragma once

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/supermarket_seafood/ShelfCtrl.h"

class BlindboxMachineCtrl : public ShelfCtrl {
  QUIMBEL_COMPONENT(BlindboxMachineCtrl, ShelfCtrl)
 public:
  engine::Ref<engine::SkeletonGraphic> _model;
  engine::Ref<engine::Button> _playBtn;
  float _actInterval = 5.0f;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};
