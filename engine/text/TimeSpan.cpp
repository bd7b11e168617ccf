/*
 * Stores a duration as one signed 64-bit tick count and does its conversions and arithmetic on
 * that count. The From functions for fractional amounts all pass through FromUnits, which rounds
 * to whole milliseconds before scaling to ticks. Sums, differences and negation check for overflow
 * and throw before a result exists, so += and -= leave their left operand unchanged on failure.
 */
#include "engine/text/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Whole milliseconds, so multiplying back by TicksPerMillisecond cannot overflow. The value is
// below 2^53 and therefore exact as a double.
constexpr double kMaxMilliseconds = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);

[[noreturn]] void TooLong() { throw std::overflow_error("TimeSpan overflowed because the duration is too long"); }

TimeSpan FromUnits(double value, double millisecondsPerUnit) {
  // NaN compares false with both limits below, so it has to be caught before the integer cast.
  if (std::isnan(value)) throw std::overflow_error("TimeSpan does not accept NaN");
  double milliseconds = value * millisecondsPerUnit;
  // The cast truncates toward zero, so half a unit is added away from zero first: 0.0026 s gives
  // 2.6, then 3.1, then 3 ms, or 30,000 ticks; -2.6 gives -3.
  milliseconds += milliseconds >= 0 ? 0.5 : -0.5;
  if (milliseconds > kMaxMilliseconds || milliseconds < -kMaxMilliseconds) {
    TooLong();
  }
  return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Parts are widened before multiplying because 25,000 days in seconds already exceeds an int.
// Parts may exceed their usual range or be negative: 90 minutes simply counts as 5,400 s.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(((static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(hours) * 3600 +
               static_cast<int64_t>(minutes) * 60 + seconds) *
                  1000 +
              milliseconds) *
             TicksPerMillisecond) {}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, 1'000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, 1.0); }

// Throws for MinValue, through the negation.
TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }

TimeSpan TimeSpan::operator-() const {
  if (ticks_ == INT64_MIN) throw std::overflow_error("Negating the minimum TimeSpan overflows");
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) TooLong();
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t difference = 0;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) TooLong();
  return TimeSpan(difference);
}

std::string TimeSpan::ToString() const {
  // Unsigned negation also handles INT64_MIN, whose magnitude, 2^63, does not fit in int64_t.
  uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  const auto perDay = static_cast<uint64_t>(TicksPerDay);
  uint64_t days = magnitude / perDay;
  uint64_t rest = magnitude % perDay;
  std::string out = ticks_ < 0 ? "-" : "";
  if (days > 0) out += fmt::format("{}.", days);
  out += fmt::format("{:02}:{:02}:{:02}", rest / TicksPerHour, rest / TicksPerMinute % 60, rest / TicksPerSecond % 60);
  if (uint64_t fraction = rest % TicksPerSecond; fraction > 0) out += fmt::format(".{:07}", fraction);
  return out;
}

}  // namespace engine
