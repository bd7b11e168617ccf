// The run stopwatch.
#include "game/ads_analytics/GameTimer.h"

#include "engine/core/Time.h"

// Update adds the frame time, so enabling or disabling the component runs or halts the count.
void GameTimer::StartTimer() {
  SetEnabled(true);
  ElapsedTime = 0.0f;
}

void GameTimer::StopTimer() { SetEnabled(false); }

void GameTimer::Update() { ElapsedTime += engine::Time::deltaTime(); }
