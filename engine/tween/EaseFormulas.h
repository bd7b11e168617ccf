// The ease formulas, inline so that the tween step can use them without a call.
#pragma once

#include <cmath>

#include "engine/tween/Ease.h"

namespace engine::detail::ease {

constexpr float kPi = 3.14159265358979f;

// Repeated multiplication for small whole exponents; n of 0 or less gives 1.
inline float Pow(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

inline float InPow(float t, int n) { return Pow(t, n); }
inline float OutPow(float t, int n) { return 1.0f - Pow(1.0f - t, n); }
// Two mirrored halves that meet at 0.5; the factor 2^(n-1) brings the first half there. With n =
// 2, t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
inline float InOutPow(float t, int n) {
  return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) * 0.5f;
}

// Four parabolas of equal steepness. As n1 is d1 squared, the first reaches 1 at t = 1 / 2.75; the
// others start and end at 1 and dip to 0.75, 0.9375 and 0.984375. Each shift of t centres its arc
// on the lowest point, so the shifts and offsets must change together.
inline float OutBounce(float t) {
  constexpr float n1 = 7.5625f;
  constexpr float d1 = 2.75f;
  if (t < 1.0f / d1) return n1 * t * t;
  if (t < 2.0f / d1) {
    t -= 1.5f / d1;
    return n1 * t * t + 0.75f;
  }
  if (t < 2.5f / d1) {
    t -= 2.25f / d1;
    return n1 * t * t + 0.9375f;
  }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}

inline float Back(Ease ease, float t) {
  constexpr float s = kBackOvershoot;
  // One more than s, so that InBack ends at c3 - s = 1. Halfway it is about -0.088, below the
  // start value.
  constexpr float c3 = s + 1.0f;
  constexpr float c2 = s * 1.525f;
  switch (ease) {
    case Ease::InBack: return c3 * t * t * t - s * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + c3 * u * u * u + s * u * u;
    }
    // InOutBack, with the wider overshoot c2. Both halves give 0.5 at t = 0.5, whatever c2 is.
    default: {
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((c2 + 1.0f) * u - c2) * 0.5f;
      }
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((c2 + 1.0f) * u + c2) + 2.0f) * 0.5f;
    }
  }
}

inline float Elastic(Ease ease, float t) {
  // The ends are pinned because the formulas miss them slightly: InElastic would give about
  // -0.0005 at t = 0.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  // Sets the swing's period: 0.3 of the play time with c4, 0.225 with c5 in the InOut form.
  constexpr float c4 = 2.0f * kPi / 3.0f;
  constexpr float c5 = 2.0f * kPi / 4.5f;
  switch (ease) {
    case Ease::InElastic: return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c4);
    case Ease::OutElastic: return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * c4) + 1.0f;
    default:
      if (t < 0.5f) return -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) * 0.5f;
      return std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5) * 0.5f + 1.0f;
  }
}

inline float Expo(Ease ease, float t) {
  // Exponentials never reach their limit: without these lines InExpo would start at 2^-10, about
  // 0.001, and OutExpo would end as far short of 1.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    default: return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
  }
}

inline float Circ(Ease ease, float t) {
  // Rounding, or a t outside [0, 1], can make the argument slightly negative, and sqrt would then
  // return NaN.
  auto root = [](float v) { return std::sqrt(std::fmax(0.0f, v)); };
  switch (ease) {
    case Ease::InCirc: return 1.0f - root(1.0f - t * t);
    case Ease::OutCirc: return root(1.0f - (t - 1.0f) * (t - 1.0f));
    default:
      if (t < 0.5f) return (1.0f - root(1.0f - 4.0f * t * t)) * 0.5f;
      return (root(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) * 0.5f;
  }
}

// The eased fraction of t.
inline float Value(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo: return Expo(ease, t);
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc: return Circ(ease, t);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack: return Back(ease, t);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return Elastic(ease, t);
    // OutBounce run backwards and upside down, so the small bounces come first.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      // Each half plays a full bounce at double speed and half height: the first mirrored from 0
      // to 0.5, the second from 0.5 to 1.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
  }
  // Reached only by values outside the enum, which behave as Linear, matching the fallback of
  // EaseName.
  return t;
}

}  // namespace engine::detail::ease
