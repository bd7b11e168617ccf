/*
 * Serves the time and zone offset from atomics when fixed, else from the system. Instant and zone
 * are fixed independently, and UseSystem releases both.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <ctime>

namespace engine {
namespace {
std::atomic<bool> g_fixed{false};
std::atomic<int64_t> g_fixedNs{0};
std::atomic<bool> g_fixedZone{false};
std::atomic<int> g_offset{0};
}  // namespace

Clock::TimePoint Clock::UtcNow() {
  if (g_fixed.load()) {
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::nanoseconds(g_fixedNs.load())));
  }
  return std::chrono::system_clock::now();
}

int Clock::UtcOffsetSeconds(TimePoint instant) {
  if (g_fixedZone.load()) return g_offset.load();
  std::time_t t = std::chrono::system_clock::to_time_t(instant);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff);
}

Clock::TimePoint Clock::LocalNow() {
  TimePoint now = UtcNow();
  // With an offset of 3600, 23:30 UTC reads as 00:30 the next day. The result is for display
  // fields, not a true instant.
  return now + std::chrono::seconds(UtcOffsetSeconds(now));
}

void Clock::SetFixed(TimePoint utcNow) {
  // The value is stored before the flag, so a thread that sees the flag set does not read the
  // older instant. SetUtcOffset keeps the same order.
  g_fixedNs.store(std::chrono::duration_cast<std::chrono::nanoseconds>(utcNow.time_since_epoch()).count());
  g_fixed.store(true);
}

void Clock::Advance(std::chrono::nanoseconds d) {
  if (g_fixed.load()) g_fixedNs.fetch_add(d.count());
}

void Clock::SetUtcOffset(int seconds) {
  g_offset.store(seconds);
  g_fixedZone.store(true);
}

void Clock::UseSystemZone() { g_fixedZone.store(false); }

void Clock::UseSystem() {
  g_fixed.store(false);
  g_fixedZone.store(false);
}

bool Clock::IsFixed() { return g_fixed.load(); }

}  // namespace engine
