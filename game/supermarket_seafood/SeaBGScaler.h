// SeaBGScaler: scales the sea background at its start so that it covers the canvas, with a
// little more height than needed.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

class SeaBGScaler : public engine::Script {
  QUIMBEL_COMPONENT(SeaBGScaler, engine::Script)
 public:
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::RectTransform> canvas;
  float extraYScaleFactor = 1.05f;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
};
