// Dates and durations: texts, exact parsing, zones through the injectable clock, calendar rules.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/text/DateTime.h"
#include "engine/text/FormatError.h"
#include "engine/text/TimeSpan.h"

namespace engine {
namespace {

using Kind = DateTimeKind;
// Clock::SetUtcOffset takes seconds, so zones are written as a number of hours times this, e.g. 7
// * kHour = 25200 for +07:00.
constexpr int kHour = 3600;

// The clock and zone are static state shared by the whole process. Each test starts from the
// instant and zone pinned in SetUp, and TearDown returns the clock to the system time, even after
// a failed assertion, so the fixed time doesn't leak into other tests.
class DateTimeTest : public ::testing::Test {
 protected:
  // Fixes the clock at a UTC instant and the zone at an offset in seconds.
  static void FixClock(DateTime utc, int offsetSeconds) {
    Clock::SetFixed(utc.ToTimePoint());
    Clock::SetUtcOffset(offsetSeconds);
  }
  // 10:00 UTC at +7 reads 17:00 local on the same day. Many expected values below rest on this
  // pair, so changing either number means reworking them.
  void SetUp() override { FixClock(DateTime(2026, 1, 15, 10, 0, 0, Kind::Utc), 7 * kHour); }
  void TearDown() override { Clock::UseSystem(); }
};

TEST_F(DateTimeTest, FormatsInvariantPatterns) {
  const DateTime utc(2026, 1, 15, 10, 0, 0, Kind::Utc);
  const DateTime local(2026, 1, 15, 17, 0, 0, Kind::Local);
  const DateTime plain(2026, 1, 15, 10, 0, 0);
  struct Case {
    DateTime value;
    const char* format;
    const char* expected;
  };
  // The kind decides how "o" ends: Z for UTC, the zone's offset for local, nothing for
  // unspecified. A tick is 100 ns, so 1234567 ticks fill exactly the seven fraction digits. In the
  // 00:05:09 row "h" prints 12 for the midnight hour while "H" prints 0.
  const Case cases[] = {
      {utc, "o", "2026-01-15T10:00:00.0000000Z"},
      {local, "o", "2026-01-15T17:00:00.0000000+07:00"},
      {plain, "o", "2026-01-15T10:00:00.0000000"},
      {utc.AddTicks(1234567), "o", "2026-01-15T10:00:00.1234567Z"},
      {plain, "dd/MM/yyyy HH:mm:ss", "15/01/2026 10:00:00"},
      {plain, "yyyy-MM-dd_HH-mm-ss", "2026-01-15_10-00-00"},
      {plain, "G", "01/15/2026 10:00:00"},
      {plain, "", "01/15/2026 10:00:00"},
      {plain, "dddd, MMMM d, yyyy", "Thursday, January 15, 2026"},
      {plain, "ddd d MMM yy", "Thu 15 Jan 26"},
      {DateTime(2026, 3, 5, 0, 5, 9), "h:mm:ss tt|H:m:s|M/d", "12:05:09 AM|0:5:9|3/5"},
      {DateTime(2026, 3, 5, 13, 0, 0), "hh tt", "01 PM"},
      {plain, "yyyy-MM-ddTHH:mm:ss.FFF", "2026-01-15T10:00:00"},  // the point goes with empty F digits
      {plain.AddMilliseconds(250), "ss.FFF 'at' \\H", "00.25 at H"},
      {local, "zzz|zz|z", "+07:00|+07|+7"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
  // A single letter is read as a standard format name, so an unknown one throws instead of being
  // printed as literal text.
  EXPECT_THROW((void)plain.ToString("Q"), FormatError);
}

TEST_F(DateTimeTest, RoundTripTextAndBinaryKeepInstantAndKind) {
  // The 2024 value is the last tick of its second: 999 ms are 9,990,000 ticks, and 9,999 more give
  // 9,999,999 of 10,000,000. A lost digit or a rounding step would carry it into 1 March.
  const DateTime values[] = {
      DateTime(2026, 1, 15, 10, 0, 0, Kind::Utc),
      DateTime(2026, 1, 15, 17, 0, 0, Kind::Local),
      DateTime(2026, 1, 15, 10, 0, 0),
      DateTime(2024, 2, 29, 23, 59, 59, 999, Kind::Utc).AddTicks(9999),
      DateTime::MaxValue(),
  };
  for (const DateTime& value : values) {
    std::string text = value.ToString("o");
    // RoundtripKind is needed here: without it a text ending in Z comes back converted to local
    // time, as ZonesInTextFollowTheStyles shows.
    std::optional<DateTime> back = DateTime::TryParseExact(text, "o", DateTimeStyles::RoundtripKind);
    // ASSERT rather than EXPECT, because the lines below dereference the optional.
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(back->Ticks(), value.Ticks()) << text;
    // The kind gets its own check because DateTime equality compares the reading and ignores the
    // kind; elsewhere in these tests a local value equals an unspecified one.
    EXPECT_EQ(back->Kind(), value.Kind()) << text;
    DateTime fromBinary = DateTime::FromBinary(value.ToBinary());
    EXPECT_EQ(fromBinary.Ticks(), value.Ticks()) << text;
    EXPECT_EQ(fromBinary.Kind(), value.Kind()) << text;
  }
  // A local instant whose UTC reading falls before year 1: the binary form wraps and comes
  // back; the text names an instant outside the calendar and is refused.
  const DateTime early(1, 1, 1, 3, 0, 0, Kind::Local);
  // 03:00 on the first day less 7 hours is 4 hours before the calendar starts, or -144,000,000,000
  // ticks, which no DateTime can hold but the binary form must carry.
  EXPECT_EQ(DateTime::FromBinary(early.ToBinary()).Ticks(), early.Ticks());
  EXPECT_FALSE(DateTime::TryParseExact(early.ToString("o"), "o"));
  // Pins the stored layout: a UTC value is its tick count with bit 62 set. The round trips above
  // would still pass if ToBinary and FromBinary changed together, while values already saved would
  // be misread.
  EXPECT_EQ(
      DateTime(2026, 1, 15, 10, 0, 0, Kind::Utc).ToBinary(),
      static_cast<int64_t>(0x4000000000000000ULL | static_cast<uint64_t>(DateTime(2026, 1, 15, 10, 0, 0).Ticks())));
}

TEST_F(DateTimeTest, ExactParseAcceptsOnlyTheWholePattern) {
  struct Case {
    const char* text;
    const char* format;
    // nullopt marks a text that must be refused; refusal is reported by an empty result and not by
    // an exception.
    std::optional<DateTime> expected;
  };
  // The view covers a whole string literal, so data() ends in a null and can serve as a C string.
  // A view of part of a string could not be used this way.
  const std::string_view calendar = "dd/MM/yyyy HH:mm:ss";
  // Single-letter fields such as "M" and "d" take one or two digits, while "dd" insists on two.
  // "yy" of 26 becomes 2026, 12:05 AM becomes 00:05, and 13 is out of range for the 12-hour "h". A
  // weekday name must agree with the date.
  const Case cases[] = {
      {"15/01/2026 10:00:00", calendar.data(), DateTime(2026, 1, 15, 10, 0, 0)},
      {"29/02/2024 23:59:59", calendar.data(), DateTime(2024, 2, 29, 23, 59, 59)},
      {"29/02/2025 00:00:00", calendar.data(), std::nullopt},  // not a leap year
      {"31/04/2026 00:00:00", calendar.data(), std::nullopt},
      {"15/13/2026 10:00:00", calendar.data(), std::nullopt},
      {"15/01/2026 24:00:00", calendar.data(), std::nullopt},
      {"1/01/2026 10:00:00", calendar.data(), std::nullopt},  // dd takes two digits
      {"15/01/2026 10:00", calendar.data(), std::nullopt},
      {"15/01/2026 10:00:00 ", calendar.data(), std::nullopt},
      {"15-01-2026 10:00:00", calendar.data(), std::nullopt},
      {"01/12/yyyy 00:00:00", calendar.data(), std::nullopt},
      {"", calendar.data(), std::nullopt},
      {"2026-01-15", "yyyy-MM-dd", DateTime(2026, 1, 15)},
      {"1/5/2026", "M/d/yyyy", DateTime(2026, 1, 5)},
      {"01/05/2026", "M/d/yyyy", DateTime(2026, 1, 5)},
      {"Thursday, January 15, 2026", "dddd, MMMM d, yyyy", DateTime(2026, 1, 15)},
      {"Friday, January 15, 2026", "dddd, MMMM d, yyyy", std::nullopt},  // wrong weekday
      {"2026-01-15T08:30:00", "yyyy-MM-ddTHH:mm:ss", DateTime(2026, 1, 15, 8, 30, 0)},
      {"2026-01-15_10-00-00", "yyyy-MM-dd_HH-mm-ss", DateTime(2026, 1, 15, 10, 0, 0)},
      {"12:05 AM 3/5/26", "h:mm tt M/d/yy", DateTime(2026, 3, 5, 0, 5, 0)},
      {"13:05 PM 3/5/26", "h:mm tt M/d/yy", std::nullopt},
      {"2026-01-15T10:00:00.5", "yyyy-MM-ddTHH:mm:ss.fffffff", std::nullopt},  // f needs every digit
  };
  for (const Case& c : cases) {
    std::optional<DateTime> parsed = DateTime::TryParseExact(c.text, c.format);
    // Both sides must agree on having a value before either is read, so inside the if below both
    // optionals are filled.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << '"' << c.text << "\" as " << c.format;
    if (parsed) {
      EXPECT_EQ(parsed->Ticks(), c.expected->Ticks()) << c.text;
      // No text in the table names a zone and no style is passed, so the kind stays unspecified.
      EXPECT_EQ(parsed->Kind(), Kind::Unspecified) << c.text;
    }
  }
  // Several formats may be given. The first can't match: "dd" takes "20" and then a slash is
  // expected where the text has "2". The second format gives the result.
  std::optional<DateTime> second = DateTime::TryParseExact("2026-01-15", {"dd/MM/yyyy", "yyyy-MM-dd"});
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, DateTime(2026, 1, 15));
}

TEST_F(DateTimeTest, ZonesInTextFollowTheStyles) {
  const std::string utcText = "2026-01-15T10:00:00.0000000Z";
  // With no style, a text that names a zone is converted to local time: 10:00Z becomes 17:00 at
  // +7.
  std::optional<DateTime> asLocal = DateTime::TryParseExact(utcText, "o");
  ASSERT_TRUE(asLocal);
  EXPECT_EQ(asLocal->Kind(), Kind::Local);
  EXPECT_EQ(*asLocal, DateTime(2026, 1, 15, 17, 0, 0));
  // AdjustToUniversal keeps the same instant but gives it as UTC, so the reading stays 10:00.
  std::optional<DateTime> asUtc = DateTime::TryParseExact(utcText, "o", DateTimeStyles::AdjustToUniversal);
  ASSERT_TRUE(asUtc);
  EXPECT_EQ(asUtc->Kind(), Kind::Utc);
  EXPECT_EQ(*asUtc, DateTime(2026, 1, 15, 10, 0, 0));
  // Elapsed time from a saved instant, read back as local and compared with the local now.
  Clock::Advance(std::chrono::minutes(90));
  // The clock now stands at 11:30 UTC, which is 18:30 local, and 18:30 less the saved 17:00 is 90
  // minutes. Both operands are local readings; mixing in a UTC one would shift the result by the
  // offset.
  EXPECT_DOUBLE_EQ((DateTime::Now() - *asLocal).TotalMinutes(), 90.0);

  struct Case {
    const char* text;
    DateTimeStyles styles;
    std::optional<DateTime> expected;
    Kind kind;
  };
  // An explicit offset is resolved through UTC: 10:00:00.5 at -02:00 is 12:00:00.5 UTC, hence
  // 19:00:00.5 local. AssumeUniversal reads a zoneless text as UTC and converts it to local, 10:00
  // to 17:00, whereas AssumeLocal keeps the reading and only marks the kind. Slashed dates are
  // read month first, so 15/01/2026 fails on month 15.
  const Case cases[] = {
      {"2026-01-15T10:00:00Z", DateTimeStyles::RoundtripKind, DateTime(2026, 1, 15, 10, 0, 0), Kind::Utc},
      {"2026-01-15T10:00:00.5-02:00", DateTimeStyles::RoundtripKind, DateTime(2026, 1, 15, 19, 0, 0, 500), Kind::Local},
      {"2026-01-15T10:00:00", DateTimeStyles::RoundtripKind, DateTime(2026, 1, 15, 10, 0, 0), Kind::Unspecified},
      {"2026-01-15T10:00", DateTimeStyles::AssumeUniversal, DateTime(2026, 1, 15, 17, 0, 0), Kind::Local},
      {" 2026-01-15 ", DateTimeStyles::None, DateTime(2026, 1, 15), Kind::Unspecified},
      {"01/15/2026 10:00:00", DateTimeStyles::None, DateTime(2026, 1, 15, 10, 0, 0), Kind::Unspecified},
      {"1/15/2026 3:04:05 PM", DateTimeStyles::AssumeLocal, DateTime(2026, 1, 15, 15, 4, 5), Kind::Local},
      {"2026-01-15T10:00:00+25:00", DateTimeStyles::None, std::nullopt, Kind::Unspecified},
      {"15/01/2026", DateTimeStyles::None, std::nullopt, Kind::Unspecified},
      {"soon", DateTimeStyles::None, std::nullopt, Kind::Unspecified},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> parsed = DateTime::TryParse(c.text, c.styles);
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->Ticks(), c.expected->Ticks()) << c.text;
      EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
  }
}

TEST_F(DateTimeTest, NowAndLocalDayFollowTheClockAndZone) {
  struct Case {
    DateTime utcNow;
    int offsetHours;
    DateTime localNow;
    // Local midnight expressed in UTC, which can fall on a different UTC date than the local day
    // it starts.
    DateTime startOfDayUtc;
    DayOfWeek weekday;
    int dayOfYear;
  };
  // Second row traced: 02:00 UTC at -5 is 21:00 on the 14th, and midnight of the 14th is 05:00
  // UTC. The last row is in a leap year, so 31 December is day 366.
  const Case cases[] = {
      // Evening in UTC is already the next morning at +7.
      {DateTime(2026, 1, 15, 20, 0, 0, Kind::Utc), 7, DateTime(2026, 1, 16, 3, 0, 0), DateTime(2026, 1, 15, 17, 0, 0),
       DayOfWeek::Friday, 16},
      {DateTime(2026, 1, 15, 2, 0, 0, Kind::Utc), -5, DateTime(2026, 1, 14, 21, 0, 0), DateTime(2026, 1, 14, 5, 0, 0),
       DayOfWeek::Wednesday, 14},
      {DateTime(2025, 12, 31, 23, 30, 0, Kind::Utc), 1, DateTime(2026, 1, 1, 0, 30, 0),
       DateTime(2025, 12, 31, 23, 0, 0), DayOfWeek::Thursday, 1},
      {DateTime(2024, 12, 31, 12, 0, 0, Kind::Utc), 0, DateTime(2024, 12, 31, 12, 0, 0), DateTime(2024, 12, 31),
       DayOfWeek::Tuesday, 366},
  };
  for (const Case& c : cases) {
    // Replaces the instant and zone from SetUp for this row, so the rows don't depend on their
    // order.
    FixClock(c.utcNow, c.offsetHours * kHour);
    DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), Kind::Local);
    EXPECT_EQ(now, c.localNow) << c.localNow.ToString("o");
    EXPECT_EQ(DateTime::UtcNow(), c.utcNow);
    EXPECT_EQ(DateTime::UtcNow().Kind(), Kind::Utc);
    DateTime today = DateTime::Today();
    EXPECT_EQ(today, c.localNow.Date());
    // Today() has to carry the local kind and midnight of the local date; taking the UTC date
    // instead would miss by a day in the first three rows.
    EXPECT_EQ(today.ToUniversalTime(), c.startOfDayUtc) << c.localNow.ToString("o");
    EXPECT_EQ(now.DayOfWeek(), c.weekday);
    EXPECT_EQ(now.DayOfYear(), c.dayOfYear);
  }
  // The fixed clock moves across local midnight.
  FixClock(DateTime(2026, 1, 15, 16, 59, 0, Kind::Utc), 7 * kHour);
  // 16:59 UTC is 23:59 local on the 15th, so one more minute starts the 16th although the UTC date
  // doesn't change.
  EXPECT_EQ(DateTime::Today().Day(), 15);
  Clock::Advance(std::chrono::minutes(1));
  EXPECT_EQ(DateTime::Today().Day(), 16);
}

TEST_F(DateTimeTest, KindConversions) {
  const DateTime plain(2026, 1, 15, 10, 0, 0);
  // An unspecified value is read according to the direction of the conversion: 10:00 less 7 hours
  // is 03:00 here, and 10:00 plus 7 hours is 17:00 on the next line.
  EXPECT_EQ(plain.ToUniversalTime(), DateTime(2026, 1, 15, 3, 0, 0));  // unspecified taken as local
  EXPECT_EQ(plain.ToLocalTime(), DateTime(2026, 1, 15, 17, 0, 0));     // unspecified taken as UTC
  // SpecifyKind only relabels the value; the ticks don't move, so it is no substitute for a
  // conversion.
  const DateTime utc = DateTime::SpecifyKind(plain, Kind::Utc);
  EXPECT_EQ(utc.ToUniversalTime().Ticks(), utc.Ticks());
  EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
  EXPECT_EQ(utc.ToLocalTime().ToUniversalTime().Kind(), Kind::Utc);
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::UnixEpoch());
  // 07:00:01 local at +7 is one second past midnight UTC on the epoch day, so the kind has to be
  // applied before counting.
  EXPECT_EQ(DateTime(1970, 1, 1, 7, 0, 1, Kind::Local).ToUnixSeconds(), 1);
  EXPECT_EQ(DateTime::UtcNow().ToUnixSeconds(), 1768471200);
}

// The TZ rule means five hours behind UTC in winter, with daylight time from the second Sunday of
// March to the first Sunday of November. tzset must follow setenv so that the C library reads the
// new value.
TEST_F(DateTimeTest, SystemZoneOffsetsFollowDaylightSaving) {
  ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  ::tzset();
  // Drops the fixed +7 from SetUp; otherwise the conversions below would ignore the TZ rule.
  Clock::UseSystemZone();
  EXPECT_EQ(DateTime(2026, 1, 15, 12, 0, 0, Kind::Local).ToUniversalTime(), DateTime(2026, 1, 15, 17, 0, 0));
  EXPECT_EQ(DateTime(2026, 7, 1, 12, 0, 0, Kind::Local).ToUniversalTime(), DateTime(2026, 7, 1, 16, 0, 0));
  // 01:30 local on the spring-forward day is still standard time; 03:30 is daylight time.
  EXPECT_EQ(DateTime(2026, 3, 8, 1, 30, 0).ToUniversalTime(), DateTime(2026, 3, 8, 6, 30, 0));
  // 01:30 plus 5 hours is 06:30 UTC and 03:30 plus 4 hours is 07:30 UTC, so only one real hour
  // lies between the two readings.
  EXPECT_EQ(DateTime(2026, 3, 8, 3, 30, 0).ToUniversalTime(), DateTime(2026, 3, 8, 7, 30, 0));
  // The offset belongs to the date being printed and not to the current time: the clock is still
  // fixed in January, yet the July value shows -04:00.
  EXPECT_EQ(DateTime(2026, 7, 1, 16, 0, 0, Kind::Utc).ToLocalTime().ToString("o"), "2026-07-01T12:00:00.0000000-04:00");
}

TEST(CalendarTest, LeapYearsAndMonthArithmetic) {
  struct Case {
    int year;
    bool leap;
  };
  // 1900 and 2100 divide by 100 but not by 400, so they are common years, while 2000 divides by
  // 400 and is a leap year.
  for (Case c : {Case{1900, false}, Case{2000, true}, Case{2024, true}, Case{2025, false}, Case{2100, false}}) {
    EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
  }
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2025, 12, 31).DayOfYear(), 365);
  // A day the target month lacks is cut to that month's last day, so 31 January plus a month is 29
  // February, and 29 February plus a year is 28 February.
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  // Going back past January borrows a year, and the time of day is kept.
  EXPECT_EQ(DateTime(2026, 3, 15, 8, 0, 0).AddMonths(-3), DateTime(2025, 12, 15, 8, 0, 0));
  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2025, 2, 28).AddDays(1), DateTime(2025, 3, 1));
  // The constructor throws on a date that doesn't exist, while the parsers return an empty
  // optional for the same date.
  EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  // A default DateTime is the first instant of the calendar, so any step back leaves the range.
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
}

TEST(TimeSpanTest, PartsTotalsAndText) {
  struct Case {
    TimeSpan span;
    // These are the parts left after the larger units are taken out, while totalSeconds is the
    // whole span in one unit.
    int days, hours, minutes, seconds, milliseconds;
    double totalSeconds;
    const char* text;
  };
  // 90000 s is 86400 + 3600, so one day and one hour. For -90 s each nonzero part carries the
  // sign, -1 and -30, but the text shows it once. Days and the fraction are printed only when they
  // aren't zero. Three constructor arguments start at hours, and 25 hours carry into a day.
  const Case cases[] = {
      {TimeSpan::FromSeconds(90000), 1, 1, 0, 0, 0, 90000, "1.01:00:00"},
      {TimeSpan::FromSeconds(3725), 0, 1, 2, 5, 0, 3725, "01:02:05"},
      {TimeSpan::FromSeconds(59.9), 0, 0, 0, 59, 900, 59.9, "00:00:59.9000000"},
      {TimeSpan::FromSeconds(-90), 0, 0, -1, -30, 0, -90, "-00:01:30"},
      {TimeSpan(2, 3, 4, 5, 6), 2, 3, 4, 5, 6, 183845.006, "2.03:04:05.0060000"},
      {TimeSpan(25, 0, 0), 1, 1, 0, 0, 0, 90000, "1.01:00:00"},
      {TimeSpan::FromMilliseconds(0.4), 0, 0, 0, 0, 0, 0, "00:00:00"},  // rounds to the millisecond
      {TimeSpan::FromDays(1.5), 1, 12, 0, 0, 0, 129600, "1.12:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.span.Days(), c.days) << c.text;
    EXPECT_EQ(c.span.Hours(), c.hours) << c.text;
    EXPECT_EQ(c.span.Minutes(), c.minutes) << c.text;
    EXPECT_EQ(c.span.Seconds(), c.seconds) << c.text;
    EXPECT_EQ(c.span.Milliseconds(), c.milliseconds) << c.text;
    EXPECT_DOUBLE_EQ(c.span.TotalSeconds(), c.totalSeconds) << c.text;
    EXPECT_EQ(c.span.ToString(), c.text);
  }
  // Six hours to midnight, a full day, then six more hours make 36, across the turn of the year.
  TimeSpan between = DateTime(2026, 1, 2, 6, 0, 0) - DateTime(2025, 12, 31, 18, 0, 0);
  EXPECT_DOUBLE_EQ(between.TotalHours(), 36.0);
  EXPECT_EQ(between.Duration(), (-between).Duration());
  EXPECT_LT(-between, TimeSpan::Zero());
  EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
  // The day count is far beyond the tick range, so it must be rejected before it is converted to
  // an integer.
  EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
}

}  // namespace
}  // namespace engine
