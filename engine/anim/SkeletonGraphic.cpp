// SkeletonGraphic: initialisation, per-frame stepping and the draw list.
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void SkeletonGraphic::Initialize(bool overwrite) {
  // Awake passes false, so a graphic already initialised by a direct call keeps its skeleton and
  // state.
  if (IsValid() && !overwrite) return;
  Clear();
  if (!skeletonDataAsset) return;
  // Skeleton and state are built in locals and moved into the members together. An unknown skin or
  // animation throws before that, leaving the graphic cleared and IsValid() false.
  auto skeleton = std::make_unique<Skeleton>(*skeletonDataAsset);
  if (!initialSkinName.empty() && initialSkinName != "default") skeleton->SetSkin(initialSkinName);
  skeleton->SetSlotsToSetupPose();
  auto state = std::make_unique<engine::AnimationState>(*skeletonDataAsset);
  if (!startingAnimation.empty()) state->SetAnimation(0, startingAnimation, startingLoop);
  skeleton_ = std::move(skeleton);
  state_ = std::move(state);
  // A zero step poses the skeleton and fills the draw list without waiting for the first frame.
  UpdateImmediate(0);
}

void SkeletonGraphic::Clear() {
  state_.reset();
  skeleton_.reset();
  drawList_.clear();
}

void SkeletonGraphic::Step(float dt) {
  if (!IsValid()) return;
  state_->Update(dt * timeScale);
  if (!IsValid()) return;  // a callback cleared the graphic
  state_->Apply(*skeleton_);
  if (!IsValid()) return;
  skeleton_->UpdateWorldTransform();
}

void SkeletonGraphic::UpdateImmediate(float dt) {
  Step(dt);
  UpdateMesh();
}

void SkeletonGraphic::UpdateMesh() {
  drawList_.clear();
  ++meshVersion_;
  if (!IsValid()) return;
  Color tint = Multiply(skeleton_->color, color);
  const auto& slots = skeleton_->slots();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    // Skipped slots leave gaps in the indices: with slot 1 empty, the items carry slotIndex 0 and
    // 2.
    if (!slots[i].attachment) continue;
    const Bone& bone = skeleton_->bones()[slots[i].data->bone];
    drawList_.push_back({i, slots[i].attachment, bone.worldPosition(), Multiply(slots[i].color, tint)});
  }
}

std::optional<Vector3> SkeletonGraphic::BoneWorldPosition(std::string_view boneName) const {
  if (!IsValid()) return std::nullopt;
  const Bone* bone = skeleton_->FindBone(boneName);
  if (!bone) return std::nullopt;
  return transform().TransformPoint(Vector3(bone->worldX, bone->worldY, 0));
}

void SkeletonGraphic::Awake() { Initialize(false); }

void SkeletonGraphic::Update() {
  // freeze stops only this stepping; LateUpdate still rebuilds the draw list, so colour changes
  // show on a frozen graphic.
  if (!IsValid() || freeze) return;
  Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SkeletonGraphic::LateUpdate() {
  if (IsValid()) UpdateMesh();
}

}  // namespace engine
