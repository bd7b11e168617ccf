// A signed duration in 100-ns ticks, with day, hour, minute and second parts and totals.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  // Fractional amounts are rounded to the nearest millisecond; out of range or NaN throws
  // std::overflow_error.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Parts, each truncated toward zero and carrying the sign: -90 s has Minutes -1, Seconds -30.
  int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  TimeSpan Duration() const;  // the absolute value
  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan other) const;  // overflow throws std::overflow_error
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // "[-][d.]hh:mm:ss[.fffffff]", e.g. "1.02:03:04.5000000".
  std::string ToString() const;

 private:
  int64_t ticks_ = 0;
};

}  // namespace engine
