// CanvasSkeletonFade: fades a canvas group together with every skeleton graphic under it.
// Callers tween a value between GetAlpha() and a target and pass each step to SetAlpha.
#pragma once

#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

class CanvasSkeletonFade : public engine::Script {
  QUIMBEL_COMPONENT(CanvasSkeletonFade, engine::Script)
 public:
  engine::Ref<engine::CanvasGroup> m_CanvasGroup;
  std::vector<engine::Ref<engine::SkeletonGraphic>> m_Skeletons;
  bool m_Initialized = false;

  // Takes the canvas group and the skeleton graphics (inactive included) once.
  virtual void InitializeIfNeeded();
  virtual void Reload();  // takes them again
  virtual void SetAlpha(float alpha);
  virtual float GetAlpha();  // the canvas group's alpha; 1 without a group
  virtual void SetInteractable(bool value);
  virtual void SetBlockRaycast(bool value);

 protected:
  void Awake() override { InitializeIfNeeded(); }
};
