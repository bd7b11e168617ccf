// CanvasScalerController: 3:4-like screens (width / height strictly inside (0.7, 0.8) or
// (1.3, 1.4)) get the tablet reference resolution and match the height; others the default
// resolution and match the width.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/ui/CanvasScaler.h"

class CanvasScalerController : public engine::Script {
  QUIMBEL_COMPONENT(CanvasScalerController, engine::Script)
 public:
  engine::Vector2 defaultResolution{1920, 1080};
  engine::Vector2 ipadResolution{1536, 2048};
  engine::Ref<engine::CanvasScaler> canvasScaler;

  void Fields(engine::FieldVisitor& v) override;
  static bool IsTabletRatio(float ratio);

 protected:
  void Awake() override;
};
