/*
 * Each call fetches the clock of whichever Runtime is current and reads or sets one field, so
 * nothing is kept here between calls or runs.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
const Runtime::Clock& C() { return Runtime::Current().clock(); }
}  // namespace

float Time::deltaTime() { return static_cast<float>(C().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(C().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(C().time); }
// Skips the cast to float, whose steps grow to about 2 ms once the time passes 16384 seconds.
double Time::timeAsDouble() { return C().time; }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
double Time::realtimeAsDouble() { return C().realtime; }
int Time::frameCount() { return C().frameCount; }
float Time::timeScale() { return static_cast<float>(C().timeScale); }
// A negative scale is stored as 0, so -0.5 freezes scaled time instead of running it backwards.
void Time::SetTimeScale(float scale) { Runtime::Current().clock().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::fixedDeltaTime() { return static_cast<float>(C().fixedDeltaTime); }
float Time::maximumDeltaTime() { return static_cast<float>(C().maximumDeltaTime); }
int Time::targetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Runtime::Current().clock().targetFrameRate = fps; }

}  // namespace engine
