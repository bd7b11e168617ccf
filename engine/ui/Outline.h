// Outline: an effect that draws the graphic again around itself, offset by the effect distance
// in the four diagonal directions, in the effect colour.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

class Outline : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  Color effectColor() const { return color_; }
  void SetEffectColor(Color c) { color_ = c; }
  Vector2 effectDistance() const { return distance_; }
  void SetEffectDistance(Vector2 d);  // each axis clamped to [-600, 600]
  bool useGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool v) { useGraphicAlpha_ = v; }

 private:
  Color color_{0, 0, 0, 0.5f};
  Vector2 distance_{1.0f, -1.0f};
  bool useGraphicAlpha_ = true;
};

}  // namespace engine
