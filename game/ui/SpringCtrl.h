// SpringCtrl: a squash-and-stretch damped spring on the object's scale; PlaySpring (or a tap on
// the button, when one is set) kicks it.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/SpringUtils.h"

class SpringCtrl : public engine::Script {
  QUIMBEL_COMPONENT(SpringCtrl, engine::Script)
 public:
  float _defaultScale = 1.0f;
  engine::Ref<engine::Button> _button;
  SpringUtils::tDampedSpringMotionParams springPram;
  float frequency = 15.0f;
  float dampingRatio = 0.5f;
  float offsetSpringFeel = 0.15f;
  float currentScale = 0.0f;
  float velScale = 0.0f;

  void Fields(engine::FieldVisitor& v) override;
  // Sets the squash to offsetSpringFeel; the velocity is kept.
  void PlaySpring();

 protected:
  void Awake() override;
  void Update() override;
};
