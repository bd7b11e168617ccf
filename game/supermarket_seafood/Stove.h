// Stove: the stove's scene references — controller, animation and its four animation names.
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/supermarket_seafood/SkeletonGraphicAnim.h"

// Declared by name only, because StoveCtrl.h itself includes this header.
class StoveCtrl;

class Stove : public engine::Script {
  QUIMBEL_COMPONENT(Stove, engine::Script)
 public:
  engine::Ref<::StoveCtrl> stoveCtrl;
  engine::Ref<SkeletonGraphicAnim> anim;
  // These names go straight to ChangeAnimation through StoveCtrl; Fields registers all four, so
  // the visitor can reach them besides these defaults.
  std::string idle_0 = "idle_0";
  std::string idle_1 = "idle_1";
  std::string open = "open";
  std::string fire = "fire";

  void Fields(engine::FieldVisitor& v) override;

  ::StoveCtrl* StoveCtrl() const { return stoveCtrl.Get(); }
};
