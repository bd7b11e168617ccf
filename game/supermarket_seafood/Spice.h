// Spice: one spice's scene references — rectangle, controller, start place and rotation, the
// parent it lands in and where it settles.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"

class SpiceCtrl;

class Spice : public engine::Script {
  QUIMBEL_COMPONENT(Spice, engine::Script)
 public:
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<::SpiceCtrl> spiceCtrl;
  engine::Vector2 spiceStartPos;
  engine::Vector3 spiceStartRotate;
  engine::Ref<engine::RectTransform> stoveRect;
  engine::Ref<engine::RectTransform> destination;

  void Fields(engine::FieldVisitor& v) override;

  engine::RectTransform* RectTransform() const { return rectTransform.Get(); }
  ::SpiceCtrl* SpiceCtrl() const { return spiceCtrl.Get(); }
};
