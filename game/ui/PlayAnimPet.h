// PlayAnimPet: the equipped pet plays its "act-" animation and its sound when tapped, then
// returns to its "idle-" loop. Taps during the animation are ignored.
#pragma once

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

class PlayAnimPet : public engine::Script {
  QUIMBEL_COMPONENT(PlayAnimPet, engine::Script)
 public:
  engine::Ref<engine::SkeletonGraphic> _skeleton;
  engine::Ref<engine::Button> _button;
  bool _canPlayAnim = true;

  void Fields(engine::FieldVisitor& v) override;
  void OnClick();

 protected:
  void Awake() override;
};
