// The wall clock, injectable: system time by default; tests fix the date and the time zone,
// and a fixed clock advances with the unscaled deltas given to Runtime::Tick.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint UtcNow();                       // current instant
  static int UtcOffsetSeconds(TimePoint instant);  // local zone offset at an instant
  static int UtcOffsetSeconds() { return UtcOffsetSeconds(UtcNow()); }
  static TimePoint LocalNow();  // the instant shifted by the local offset (wall-clock reading as if UTC)

  // Test control (thread-safe).
  static void SetFixed(TimePoint utcNow);           // freeze the clock at an instant
  static void Advance(std::chrono::nanoseconds d);  // move a fixed clock on; no effect on the system clock
  static void SetUtcOffset(int seconds);            // a fixed local zone
  static void UseSystemZone();                      // the machine's zone (localtime_r)
  static void UseSystem();                          // back to the system clock and zone
  static bool IsFixed();
};

}  // namespace engine
