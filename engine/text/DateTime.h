// A calendar date and time in 100-ns ticks since 0001-01-01 00:00, with a kind saying whether it
// is local, UTC or unspecified. "Now" comes from engine::Clock, so tests fix the date and zone.
// Comparisons and differences look at the ticks only, never at the kind.
#pragma once

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/text/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// How parsing treats zones (flags).
enum class DateTimeStyles : unsigned {
  None = 0,
  AdjustToUniversal = 1,  // a result with a zone is returned as UTC
  AssumeLocal = 2,        // a text without a zone is local
  AssumeUniversal = 4,    // a text without a zone is UTC (returned as local unless adjusted)
  RoundtripKind = 8,      // "Z" gives UTC, an offset gives local, no zone stays unspecified
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
  return static_cast<DateTimeStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(DateTimeStyles set, DateTimeStyles flag) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;  // 0001-01-01 00:00, unspecified
  // Out-of-range ticks or parts throw std::out_of_range.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

  static DateTime UtcNow();  // Clock::UtcNow as UTC
  static DateTime Now();     // Clock::UtcNow in the clock's zone, local
  static DateTime Today();   // start of the current local day, local

  static DateTime FromTimePoint(Clock::TimePoint utc);  // UTC
  Clock::TimePoint ToTimePoint() const;                 // the instant (unspecified taken as local)
  static DateTime FromUnixSeconds(int64_t seconds);     // UTC
  int64_t ToUnixSeconds() const;  // whole seconds since 1970 UTC, truncated (unspecified taken as local)
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;                                                                      // 1 to 366
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }  // midnight
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  // Local from UTC (an unspecified value is taken as UTC); UTC from local (unspecified taken as local).
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  TimeSpan UtcOffset() const;  // the clock zone's offset at this instant (zero for UTC values)

  // Results outside the calendar throw std::out_of_range. Fractions round to the millisecond.
  DateTime Add(TimeSpan span) const;
  DateTime AddTicks(int64_t ticks) const { return Add(TimeSpan(ticks)); }
  DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
  DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
  DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
  DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
  DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
  DateTime AddMonths(int months) const;  // the day is clamped to the new month's length
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // The 64-bit form that keeps the kind: UTC is ticks | 1 << 62; local is stored as UTC ticks
  // with the top bit set and read back in the current zone.
  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t data);

  // Invariant texts: "MM/dd/yyyy HH:mm:ss" by default; "o" is the round trip
  // "2026-01-15T10:00:00.0000000Z" (offset for local, nothing for unspecified). Custom patterns
  // use d, M, y, H, h, m, s, f, F, t, K, z, quotes and '\'. An unknown standard format throws
  // FormatError.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;

  // Exact parse against one pattern, or several tried in order; nothing unless the whole text
  // matches and the date is valid.
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                               DateTimeStyles styles = DateTimeStyles::None);
  static std::optional<DateTime> TryParseExact(std::string_view text, std::initializer_list<std::string_view> formats,
                                               DateTimeStyles styles = DateTimeStyles::None);
  // Lenient invariant parse: ISO 8601 forms ("2026-01-15", "2026-01-15T10:00:00.5+07:00") and
  // "M/d/yyyy[ H:mm[:ss]]", surrounding white space ignored.
  static std::optional<DateTime> TryParse(std::string_view text, DateTimeStyles styles = DateTimeStyles::None);

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
