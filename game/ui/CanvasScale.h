// CanvasScale: the canvas scaler follows the height in landscape and the width in portrait.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"

class CanvasScale : public engine::Script {
  QUIMBEL_COMPONENT(CanvasScale, engine::Script)
 public:
  engine::Ref<engine::CanvasScaler> canvasScaler;

  void Fields(engine::FieldVisitor& v) override { v.Field("canvasScaler", canvasScaler); }

 protected:
  void Awake() override;
};
