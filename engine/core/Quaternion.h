// A rotation as a unit quaternion, with Euler angles in degrees applied in Z, X, Y order.
#pragma once

#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static Quaternion Euler(Vector3 degrees);  // rotation about Z, then X, then Y
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
  Vector3 eulerAngles() const;  // each angle in [0, 360)

  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;  // rotate a vector
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
