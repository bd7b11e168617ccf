// RectMask2D: clips the children's drawing and hits to this object's rectangle.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override { Behaviour::Fields(v); }
};

}  // namespace engine
