// SpringUtils: the closed-form step of a damped harmonic oscillator, in 32-bit floats.
#pragma once

class SpringUtils {
 public:
  struct tDampedSpringMotionParams {
    float m_posPosCoef = 1.0f;
    float m_posVelCoef = 0.0f;
    float m_velPosCoef = 0.0f;
    float m_velVelCoef = 1.0f;
  };

  static void CalcDampedSpringMotionParams(tDampedSpringMotionParams& params, float deltaTime, float angularFrequency,
                                           float dampingRatio);
  static void UpdateDampedSpringMotion(float& pos, float& vel, float equilibriumPos,
                                       const tDampedSpringMotionParams& params);
};
