/*
 * Does calendar and zone arithmetic on a single count of 100-ns ticks. Constructors check civil
 * parts and turn them into ticks, and the calendar accessors work the parts out again on each
 * call. Zone conversions ask Clock for the offset at an instant, and the kind decides whether a
 * shift is needed at all. ToBinary and FromBinary pack ticks and kind into 64 bits, with local
 * values passing through UTC.
 */
#include "engine/text/DateTime.h"

#include <date/date.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace engine {
namespace {

using std::chrono::duration_cast;
using TicksDuration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

// Clock::TimePoint holds nanoseconds since 1970, so only years 1678 to 2262 fit; zone lookups
// for instants outside use the nearest representable one.
constexpr int64_t kMinPointTicks = DateTime::UnixEpochTicks - 9'000'000'000'000'000'000 / 100;
// 9e18 ns is 9e16 ticks, about 285 years either side of 1970, just inside the int64 limit of about
// 9.22e18 ns.
constexpr int64_t kMaxPointTicks = DateTime::UnixEpochTicks + 9'000'000'000'000'000'000 / 100;

// The clamp comes before the cast because the cast multiplies by 100, which would overflow for a
// year such as 9999.
Clock::TimePoint PointOf(int64_t utcTicks) {
  int64_t clamped = std::clamp(utcTicks, kMinPointTicks, kMaxPointTicks);
  return Clock::TimePoint(duration_cast<Clock::TimePoint::duration>(TicksDuration(clamped - DateTime::UnixEpochTicks)));
}

int64_t OffsetTicksAtUtc(int64_t utcTicks) {
  return static_cast<int64_t>(Clock::UtcOffsetSeconds(PointOf(utcTicks))) * TimeSpan::TicksPerSecond;
}

// The offset in force at a local wall-clock reading.
int64_t OffsetTicksAtLocal(int64_t localTicks) {
  // Clock only answers for UTC instants, so the reading is first taken as if it were UTC and then
  // corrected. If a zone goes from -05:00 to -04:00 at 07:00 UTC, local 03:30 that day first finds
  // -05:00; the second lookup, at 08:30 UTC, finds the right -04:00.
  int64_t guess = OffsetTicksAtUtc(localTicks);
  return OffsetTicksAtUtc(localTicks - guess);
}

void CheckTicks(int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("DateTime ticks are outside the calendar");
}

int64_t TicksOfDate(int year, int month, int day) {
  // The month is tested before DaysInMonth is called, since that throws its own message for a bad
  // month.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) {
    throw std::out_of_range("Year, month and day describe an unrepresentable DateTime");
  }
  auto days = date::sys_days(date::year(year) / month / day).time_since_epoch().count();
  return (days + kEpochDays) * TimeSpan::TicksPerDay;
}

int64_t TicksOfTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    throw std::out_of_range("Hour, minute, second and millisecond describe an unrepresentable DateTime");
  }
  return TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

// Ticks are not negative here, so the division rounds down to the start of the day. Day 719162
// becomes 1970-01-01.
date::year_month_day CivilOf(int64_t ticks) {
  return date::year_month_day(date::sys_days(date::days(ticks / TimeSpan::TicksPerDay - kEpochDays)));
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) { CheckTicks(ticks); }

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(TicksOfDate(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks_(TicksOfDate(year, month, day) + TicksOfTime(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::FromTimePoint(Clock::TimePoint utc) {
  // Floor, not truncation, keeps instants before 1970 in order: 50 ns before the epoch is tick -1,
  // not 0.
  auto ticks = std::chrono::floor<TicksDuration>(utc.time_since_epoch()).count();
  return DateTime(ticks + UnixEpochTicks, DateTimeKind::Utc);
}

// Instants beyond the range of PointOf come back as its nearest limit rather than throwing.
Clock::TimePoint DateTime::ToTimePoint() const { return PointOf(ToUniversalTime().ticks_); }

DateTime DateTime::UtcNow() { return FromTimePoint(Clock::UtcNow()); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
  return (ToUniversalTime().ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

bool DateTime::IsLeapYear(int year) { return date::year(year).is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("Month must be between 1 and 12");
  return static_cast<int>(unsigned((date::year(year) / month / date::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CivilOf(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(CivilOf(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(CivilOf(ticks_).day())); }

// Adding 1 lines day 0 up with Monday in the enum. 1970-01-01 is day 719162, and 719163 % 7 is 4,
// Thursday.
engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  return static_cast<int>((ticks_ - TicksOfDate(Year(), 1, 1)) / TimeSpan::TicksPerDay) + 1;
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  // The clamp lets values near either end of the calendar convert without the constructor
  // throwing.
  int64_t local = std::clamp(ticks_ + OffsetTicksAtUtc(ticks_), int64_t{0}, MaxTicks);
  return DateTime(local, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  int64_t utc = std::clamp(ticks_ - OffsetTicksAtLocal(ticks_), int64_t{0}, MaxTicks);
  return DateTime(utc, DateTimeKind::Utc);
}

TimeSpan DateTime::UtcOffset() const {
  if (kind_ == DateTimeKind::Utc) return TimeSpan();
  return TimeSpan(OffsetTicksAtLocal(ticks_));
}

DateTime DateTime::Add(TimeSpan span) const {
  int64_t ticks = 0;
  // The builtin catches a sum that wraps around int64, which could otherwise land back inside the
  // valid range.
  if (__builtin_add_overflow(ticks_, span.Ticks(), &ticks) || ticks < 0 || ticks > MaxTicks) {
    throw std::out_of_range("The added or subtracted value results in an unrepresentable DateTime");
  }
  return DateTime(ticks, kind_);
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) throw std::out_of_range("Months must be between -120000 and 120000");
  // Months are counted from zero so that division splits them again. 2026-01-31 plus one month is
  // 24313, giving year 2026 and month 2, and the day drops to 28. A negative total gives a year
  // below 1 and throws.
  int total = Year() * 12 + Month() - 1 + months;
  int year = total / 12;
  int month = total % 12 + 1;
  if (year < 1 || year > 9999)
    throw std::out_of_range("The added or subtracted value results in an unrepresentable DateTime");
  int day = std::min(Day(), DaysInMonth(year, month));
  return DateTime(TicksOfDate(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

namespace {
constexpr uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr uint64_t kUtcMask = 0x4000000000000000ULL;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
// One past the largest 62-bit value. MaxTicks is well below it, which leaves the top of the field
// free for wrapped negatives.
constexpr int64_t kTicksCeiling = 0x4000000000000000LL;
}  // namespace

int64_t DateTime::ToBinary() const {
  if (kind_ == DateTimeKind::Utc) return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | kUtcMask);
  if (kind_ == DateTimeKind::Unspecified) return ticks_;
  // Local: UTC ticks, wrapped into the 62-bit field when the offset takes them below zero.
  int64_t utc = ticks_ - OffsetTicksAtLocal(ticks_);
  // Midnight on 0001-01-01 at +07:00 is seven hours below zero and is stored as the ceiling minus
  // seven hours.
  if (utc < 0) utc += kTicksCeiling;
  return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalMask);
}

DateTime DateTime::FromBinary(int64_t data) {
  auto bits = static_cast<uint64_t>(data);
  auto ticks = static_cast<int64_t>(bits & kTicksMask);
  if ((bits & kLocalMask) != 0) {
    // No valid tick count lies within a day of the ceiling, so a value there is a wrapped negative
    // and is moved back below zero.
    if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
    int64_t local = std::clamp(ticks + OffsetTicksAtUtc(ticks), int64_t{0}, MaxTicks);
    return DateTime(local, DateTimeKind::Local);
  }
  // Ticks above MaxTicks throw here, while a local value is clamped.
  return DateTime(ticks, (bits & kUtcMask) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace engine
