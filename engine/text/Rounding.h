// Rounding with midpoints away from zero (2.5 -> 3, -2.5 -> -3), unlike std::nearbyint's ties to even.
#pragma once

#include <cmath>

namespace engine {

// Rounds to `digits` decimals (0 to 15); a midpoint goes away from zero.
inline double RoundHalfAwayFromZero(double value, int digits = 0) {
  if (digits <= 0) return std::round(value);
  if (std::fabs(value) >= 1e16) return value;
  double power = std::pow(10.0, digits);
  // Scaling is done in binary as the platform does: 1.005 (really 1.00499...) rounds to 1.
  return std::round(value * power) / power;
}

inline float RoundHalfAwayFromZero(float value, int digits = 0) {
  return static_cast<float>(RoundHalfAwayFromZero(static_cast<double>(value), digits));
}

inline int RoundToIntHalfAwayFromZero(float value) { return static_cast<int>(std::round(value)); }

}  // namespace engine
