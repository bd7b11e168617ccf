// SkeletonInteractCtrl: a button on a skeleton whose press is wired and does nothing; its
// animation fields are kept for the scene but not read.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class SkeletonInteractCtrl : public engine::Script {
  QUIMBEL_COMPONENT(SkeletonInteractCtrl, engine::Script)

 public:
  std::vector<std::string> _Anims;
  std::string _Idle;
  engine::Ref<engine::SkeletonGraphic> _Skeleton;
  std::string _LastAnim;

  void Fields(engine::FieldVisitor& v) override;
  virtual void OnPressBtn() {}

 protected:
  void Awake() override;
};
