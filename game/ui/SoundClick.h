// SoundClick: plays the audio service's click sound on every click of the object's button.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

class SoundClick : public engine::Script {
  QUIMBEL_COMPONENT(SoundClick, engine::Script)

 public:
  engine::Ref<engine::Button> _button;

  void Fields(engine::FieldVisitor& v) override { v.Field("_button", _button); }

 protected:
  void Awake() override;
};
