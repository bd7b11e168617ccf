// AnimText: a scale pulse of its object along a curve of time (scale = 1 + curve(t)).
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"

class AnimText : public engine::Script {
  QUIMBEL_COMPONENT(AnimText, engine::Script)
 public:
  engine::AnimationCurve curve;
  float timeAnim = 0.5f;

  void Fields(engine::FieldVisitor& v) override;
  // Restarts the pulse from t = 0.
  void AnimTextNow();

 private:
  static engine::Routine Pulse(AnimText* self);
  engine::RoutineHandle pulse_;
};
