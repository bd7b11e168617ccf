// FrameTime: the frame clock of one run (Time forwards here).
#pragma once

namespace engine {

struct FrameTime {
  double deltaTime = 0.0;
  double unscaledDeltaTime = 0.0;
  double time = 0.0;
  double unscaledTime = 0.0;
  double realtime = 0.0;
  int frameCount = 0;
  double timeScale = 1.0;
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;
  double fixedAccumulator = 0.0;
  int targetFrameRate = -1;
};

}  // namespace engine
