// RangeValue: a range of floats, both ends given in the editor.
#pragma once

#include "engine/core/FieldVisitor.h"

struct RangeValue {
  float MinVal = 0.0f;
  float MaxVal = 0.0f;

  void Fields(engine::FieldVisitor& v) {
    v.Field("MinVal", MinVal);
    v.Field("MaxVal", MaxVal);
  }
};
