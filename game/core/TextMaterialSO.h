// TextMaterialSO: an outline preset for rich text.
#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"

// Holds the values of a text outline and passes each to a visitor under its name; a new value is
// visited only once Fields lists it too.
class TextMaterialSO : public engine::Asset {
 public:
  engine::Color OutlineColor = engine::Color::black();
  float OutlineThickness = 0.0f;
  float FaceDilate = 0.0f;

  void Fields(engine::FieldVisitor& v) {
    v.Field("OutlineColor", OutlineColor);
    v.Field("OutlineThickness", OutlineThickness);
    v.Field("FaceDilate", FaceDilate);
  }
};
