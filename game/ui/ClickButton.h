// ClickButton: a springy squash on every click of the object's button. The spring runs every
// frame from the first click on.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/SpringUtils.h"

class ClickButton : public engine::Script {
  QUIMBEL_COMPONENT(ClickButton, engine::Script)

 public:
  bool _loadDefaultScale = true;
  float _defaultScale = 1.0f;
  engine::Ref<engine::Button> _button;
  SpringUtils::tDampedSpringMotionParams springPram;
  float frequency = 15.0f;
  float dampingRatio = 0.5f;
  float offsetSpringFeel = 0.15f;  // the kick of a press
  float currentScale = 0.0f;       // offset from rest
  float velScale = 0.0f;

  void Fields(engine::FieldVisitor& v) override;

  bool Init();  // takes the button, disables itself until the first click

 protected:
  void Start() override;
  void Update() override;
};
