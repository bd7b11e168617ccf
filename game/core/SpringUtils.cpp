/*
 * Moves a damped spring by its exact solution instead of by small steps. The first method turns
 * time step, frequency and damping into four coefficients; the second applies them to a position
 * and velocity. The coefficients don't depend on either, so springs with equal settings can share
 * them.
 */
#include "game/core/SpringUtils.h"

#include <cmath>

void SpringUtils::CalcDampedSpringMotionParams(tDampedSpringMotionParams& p, float t, float omega, float zeta) {
  const float epsilon = 0.0001f;
  if (zeta < 0.0f) zeta = 0.0f;
  if (omega < 0.0f) omega = 0.0f;
  if (omega < epsilon) {
    // Almost no spring force: position and velocity pass through unchanged.
    p = {1.0f, 0.0f, 0.0f, 1.0f};
    return;
  }
  // The epsilon band sends ratios close to 1 to the last branch, since zb and alpha approach 0
  // there and are divisors.
  if (zeta > 1.0f + epsilon) {
    float za = -omega * zeta;
    float zb = omega * std::sqrt(zeta * zeta - 1.0f);
    float z1 = za - zb;
    float z2 = za + zb;
    float e1 = std::exp(z1 * t);
    float e2 = std::exp(z2 * t);
    float a = e1 / (2.0f * zb);
    float b = e2 / (2.0f * zb);
    p.m_posPosCoef = a * z2 - z2 * b + e2;
    p.m_posVelCoef = b - a;
    p.m_velPosCoef = (z1 * a - z2 * b + e2) * z2;
    p.m_velVelCoef = z2 * b - z1 * a;
  } else if (zeta < 1.0f - epsilon) {
    float w = omega * zeta;
    float alpha = omega * std::sqrt(1.0f - zeta * zeta);
    float e = std::exp(-w * t);
    float s = std::sin(alpha * t);
    float c = std::cos(alpha * t);
    float q = e * w * s / alpha;
    p.m_posPosCoef = e * c + q;
    p.m_posVelCoef = e * s / alpha;
    p.m_velPosCoef = -e * s * alpha - w * q;
    p.m_velVelCoef = e * c - q;
  } else {
    float e = std::exp(-omega * t);
    float u = t * e;
    float v = u * omega;
    p.m_posPosCoef = v + e;
    p.m_posVelCoef = u;
    p.m_velPosCoef = -omega * v;
    p.m_velVelCoef = e - v;
  }
}

void SpringUtils::UpdateDampedSpringMotion(float& pos, float& vel, float equilibriumPos,
                                           const tDampedSpringMotionParams& p) {
  // Both old values are saved first because each result needs both.
  float x = pos - equilibriumPos;
  float v = vel;
  pos = x * p.m_posPosCoef + v * p.m_posVelCoef + equilibriumPos;
  vel = x * p.m_velPosCoef + v * p.m_velVelCoef;
}
