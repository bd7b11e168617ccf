/*
 * Runs a damped spring each frame and applies it as opposite changes to x and y. PlaySpring just
 * sets the offset; Update pulls it back toward 0.
 */
#include "game/ui/SpringCtrl.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void SpringCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_defaultScale", _defaultScale);
  v.Field("_button", _button);
  v.Field("frequency", frequency);
  v.Field("dampingRatio", dampingRatio);
  v.Field("offsetSpringFeel", offsetSpringFeel);
}

void SpringCtrl::Awake() {
  if (!_button) return;
  engine::BindClick(_button, this, &SpringCtrl::PlaySpring);
}

void SpringCtrl::PlaySpring() { currentScale = offsetSpringFeel; }

void SpringCtrl::Update() {
  // The coefficients depend on the frame time, so they are recomputed on each update.
  SpringUtils::CalcDampedSpringMotionParams(springPram, engine::Time::deltaTime(), frequency, dampingRatio);
  SpringUtils::UpdateDampedSpringMotion(currentScale, velScale, 0.0f, springPram);
  float z = transform().localScale().z;
  // An offset of 0.15 on a default scale of 1 gives x 0.85 and y 1.15; z is left as it was.
  transform().SetLocalScale({_defaultScale - currentScale, _defaultScale + currentScale, z});
}
