// CanvasGroup: alpha, interactivity and raycast blocking for a whole subtree.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // Whether the enabled groups on the object and its ancestors let raycasts hit it.
  static bool AllowsRaycast(const GameObject& object);
  // Whether they let selectables on it be interacted with.
  static bool AllowsInteraction(const GameObject& object);
  // The product of their alphas (what drawing multiplies by).
  static float CombinedAlpha(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
