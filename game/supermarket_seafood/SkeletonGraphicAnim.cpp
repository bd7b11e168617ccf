#include "game/supermarket_seafood/SkeletonGraphicAnim.h"

#include <stdexcept>

#include "engine/core/Log.h"

void SkeletonGraphicAnim::Fields(engine::FieldVisitor& v) { v.Field("skeletonGraphic", skeletonGraphic); }

void SkeletonGraphicAnim::ChangeAnimation(const std::string& name, bool loop) {
  engine::SkeletonGraphic* graphic = skeletonGraphic.Get();
  if (!graphic) return;
  graphic->timeScale = 1;
  if (!graphic->IsValid()) graphic->Initialize(false);
  engine::AnimationState* state = graphic->animationState();
  if (!state || !graphic->skeletonDataAsset || !graphic->skeletonDataAsset->FindAnimation(name)) {
    engine::Log::Error("Cannot find '" + name + "'");
    return;
  }
  state->SetAnimation(0, name, loop);
}

void SkeletonGraphicAnim::SetTimeScale(float scale) {
  if (skeletonGraphic) skeletonGraphic->timeScale = scale;
}

bool SkeletonGraphicAnim::SetSkin(const std::string& name) {
  engine::SkeletonGraphic* graphic = skeletonGraphic.Get();
  if (!graphic) return false;
  if (!graphic->IsValid()) graphic->Initialize(false);
  engine::Skeleton* skeleton = graphic->skeleton();
  if (!skeleton) return false;
  try {
    skeleton->SetSkin(name);
  } catch (const std::invalid_argument&) {
    engine::Log::Error("SkeletonGraphicAnim on '{}': the skeleton has no skin '{}'", path(), name);
    return false;
  }
  skeleton->SetSlotsToSetupPose();
  graphic->UpdateMesh();
  return true;
}

std::string SkeletonGraphicAnim::CurrentAnimation() const {
  engine::SkeletonGraphic* graphic = skeletonGraphic.Get();
  if (!graphic || !graphic->animationState()) return "";
  engine::TrackEntry* entry = graphic->animationState()->GetCurrent(0);
  return entry ? entry->animation().name : "";
}
