// SkeletonGraphic: a skeleton drawn in the UI. It owns a Skeleton and its AnimationState built
// from a SkeletonData asset, steps them every frame (Update) and rebuilds its draw list after
// (LateUpdate). Several graphics on one character are several components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Color.h"
#include "engine/core/Script.h"
#include "engine/core/Vector3.h"

namespace engine {

class SkeletonGraphic : public Script {
 public:
  void Fields(FieldVisitor& v) override;  // the editor fields, for scenes and prefabs
  // Editor fields.
  const SkeletonData* skeletonDataAsset = nullptr;
  std::string initialSkinName;    // empty or "default": the default skin only
  std::string startingAnimation;  // played on track 0 at initialisation when set
  bool startingLoop = false;
  float timeScale = 1;
  bool unscaledTime = false;
  bool freeze = false;  // no stepping in Update
  Color color = Color::white();

  bool IsValid() const { return skeleton_ != nullptr; }
  // Builds the skeleton and state from the data (again when overwrite); throws
  // std::invalid_argument for an unknown initial skin or starting animation.
  void Initialize(bool overwrite);
  void Clear();  // drops the skeleton and state
  Skeleton* skeleton() const { return skeleton_.get(); }
  engine::AnimationState* animationState() const { return state_.get(); }

  // Advances the state by dt (times timeScale), applies it and updates the world transform.
  void Step(float dt);
  // Step, then rebuild the draw list at once.
  void UpdateImmediate(float dt);
  void UpdateMesh();  // rebuilds the draw list from the current pose

  // A bone's position in world space (the graphic's transform applied); nullopt when missing.
  std::optional<Vector3> BoneWorldPosition(std::string_view boneName) const;

  // What the renderer draws: each visible slot's attachment at its bone, in draw order.
  struct DrawItem {
    int slotIndex;
    std::shared_ptr<const Attachment> attachment;
    Vector2 position;  // skeleton space
    Color color;       // slot colour times skeleton and graphic colour
  };
  const std::vector<DrawItem>& drawList() const { return drawList_; }
  int meshVersion() const { return meshVersion_; }

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<engine::AnimationState> state_;
  std::vector<DrawItem> drawList_;
  int meshVersion_ = 0;
};

}  // namespace engine
