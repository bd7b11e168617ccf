// OutlineTarget: one outline effect moved from image to image.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"

class OutlineTarget : public engine::Script {
  QUIMBEL_COMPONENT(OutlineTarget, engine::Script)
 public:
  engine::Color _outlineColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  float _thickness = 2.0f;
  engine::Ref<engine::Image> _currentImage;
  engine::Ref<engine::Outline> _currentOutline;

  void Fields(engine::FieldVisitor& v) override;
  // Switches the current effect off (it stays on its image) and outlines the given image.
  void SetTarget(engine::Image* image);
  void SetOutlineColor(engine::Color c);
  void SetThickness(float t);  // negative counts as 0
};
