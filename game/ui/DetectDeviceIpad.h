// DetectDeviceIpad: makes the canvas scaler on its object follow the height on tablets (main
// camera aspect above 0.59) and the width on phones.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"

class DetectDeviceIpad : public engine::Script {
  QUIMBEL_COMPONENT(DetectDeviceIpad, engine::Script)
 public:
  static constexpr float kTabletAspect = 0.59f;
  bool isTablet = false;
  engine::Ref<engine::CanvasScaler> scaler;

 protected:
  void Awake() override;
};
