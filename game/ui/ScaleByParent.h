// ScaleByParent: scales an element so that its longer side is _defaultOffset × offset of its
// parent's width (or height).
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

class ScaleByParent : public engine::Script {
  QUIMBEL_COMPONENT(ScaleByParent, engine::Script)
 public:
  float _defaultOffset = 1.0f;
  bool _byParentW = true;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::RectTransform> _parentRect;

  void Fields(engine::FieldVisitor& v) override;
  // A zero own size leaves the scale alone (warning).
  virtual void Fit(float offset);
};
