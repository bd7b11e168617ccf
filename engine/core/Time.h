// Frame time of the current runtime.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();  // scaled, capped at maximumDeltaTime
  static float unscaledDeltaTime();
  static float time();  // scaled time since the start of the run
  static double timeAsDouble();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static int frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);  // 0 freezes scaled time, scaled waits and scaled tweens
  static float fixedDeltaTime();
  static float maximumDeltaTime();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
