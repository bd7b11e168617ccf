// The scene fields of the animation components.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

// Hands the serialized settings of the animation components to a FieldVisitor, pairing each member
// with the name the visitor sees. Only configuration is listed; running state, such as the
// Animator's current state and time, stays out.
void SkeletonGraphic::Fields(FieldVisitor& v) {
  v.Field("skeletonDataAsset", skeletonDataAsset);
  v.Field("initialSkinName", initialSkinName);
  v.Field("startingAnimation", startingAnimation);
  v.Field("startingLoop", startingLoop);
  v.Field("timeScale", timeScale);
  v.Field("unscaledTime", unscaledTime);
  v.Field("freeze", freeze);
  v.Field("color", color);
}

void Animator::Fields(FieldVisitor& v) {
  v.Field("runtimeAnimatorController", runtimeAnimatorController);
  v.Field("speed", speed);
}

void ParticleSystem::Fields(FieldVisitor& v) {
  v.Field("duration", duration);
  v.Field("startLifetime", startLifetime);
  v.Field("looping", looping);
  v.Field("playOnAwake", playOnAwake);
  v.Field("useUnscaledTime", useUnscaledTime);
  v.Field("maxParticles", maxParticles);
  // The emission values are passed at the top level under their own names, with no enclosing
  // emission field.
  v.Field("rateOverTime", emission.rateOverTime);
  v.Field("burstCount", emission.burstCount);
}

}  // namespace engine
