// VectorUtils: per-component clamping (the minimum is tested first).
#pragma once

#include "engine/core/Vector3.h"

// Passes each component separately through the scalar Clamp. With reversed bounds, lo 10 and hi 0,
// a 5 gives 10 but a 12 gives 0; NaN comes back unchanged.
class VectorUtils {
 public:
  static engine::Vector3 ClampVector3(engine::Vector3 v, engine::Vector3 min, engine::Vector3 max) {
    return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y), Clamp(v.z, min.z, max.z)};
  }
  static engine::Vector2 ClampVector2(engine::Vector2 v, engine::Vector2 min, engine::Vector2 max) {
    return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y)};
  }

 private:
  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
};
