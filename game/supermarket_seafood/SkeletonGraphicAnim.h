// SkeletonGraphicAnim: named playback of a UI skeleton on track 0; an unknown name is logged and
// the current animation goes on.
#pragma once

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class SkeletonGraphicAnim : public engine::Script {
  QUIMBEL_COMPONENT(SkeletonGraphicAnim, engine::Script)
 public:
  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;

  void Fields(engine::FieldVisitor& v) override;

  engine::SkeletonGraphic* SkeletonGraphic() const { return skeletonGraphic.Get(); }
  // Time scale back to 1, then the animation on track 0; "Cannot find '<name>'" when missing.
  void ChangeAnimation(const std::string& name, bool loop);
  void SetTimeScale(float scale);  // 0 freezes the drawing where it is
  // The skin of that name from the setup pose, drawn at once; false (logged) when missing.
  bool SetSkin(const std::string& name);
  // The name of the animation on track 0, "" when none.
  std::string CurrentAnimation() const;
};
