/*
 * Builds rotations from angles in degrees, reads the angles back, and composes rotations. In a
 * product a * b, b applies first, and eulerAngles relies on the exact order that Euler multiplies
 * in, so the two must change together.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;

Quaternion Axis(Vector3 axis, float degrees) {
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}

float Wrap360(float a) {
  float r = std::fmod(a, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 359.9995f) r = 0.0f;
  if (std::fabs(r) < 0.0005f) r = 0.0f;
  return r;
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 d) {
  // Applied to a vector: Z first, then X, then Y.
  return Axis({0, 1, 0}, d.y) * Axis({1, 0, 0}, d.x) * Axis({0, 0, 1}, d.z);
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler() for the Y * X * Z composition.
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push the value just past 1, where asin would give NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex, ey, ez;
  // Near a pitch of 90 degrees, Y and Z turn about the same line and only their combination can be
  // recovered. Z becomes 0 and Y takes it all: Euler(90, 0, 30) reads back as (90, 330, 0).
  if (std::fabs(sinX) > 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
    ey = -ey;
    ez = 0.0f;
  } else {
    ex = std::asin(sinX) * kRad2Deg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 q{x, y, z};
  // Two cross products replace the full q * v * inverse product, which holds only for a unit
  // quaternion.
  Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

}  // namespace engine
