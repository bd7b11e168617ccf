// The SDK's clock and date texts, on the engine clock (tests fix it and its zone).
#include "game/ads_analytics/sdk/ZTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>

#include "engine/core/Clock.h"

namespace Zelmar::ZelmarCore {

namespace {
using namespace std::chrono;

// Reads the engine clock and converts between UTC milliseconds, calendar dates and their stored
// texts. Local values come from adding the UTC offset to the instant and cutting the sum into
// days; parsing does the reverse and subtracts the offset. The parsers return nullopt for text
// that does not fit, and check the date before ToDays sees it.
ZDate FromDays(sys_days d) {
  std::chrono::year_month_day ymd{d};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}
// Needs a date that passed ValidDate: the conversion does not refuse a day past the month's end,
// so 2023-02-30 would become 2 March.
sys_days ToDays(const ZDate& d) {
  return std::chrono::year_month_day{std::chrono::year{d.year}, std::chrono::month{unsigned(d.month)},
                                     std::chrono::day{unsigned(d.day)}};
}
bool ValidDate(int y, int m, int d) {
  return std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{unsigned(m)},
                                     std::chrono::day{unsigned(d)}}
      .ok();
}
}  // namespace

ZDate ZDateTime::LocalDate() const {
  auto local = sys_time<milliseconds>(milliseconds(utcMillis + int64_t(offsetSeconds) * 1000));
  // Floor, not truncation, keeps instants before 1970 on the right day: 0 ms with offset -3600 is
  // -3,600,000 ms, which gives 1969-12-31.
  return FromDays(floor<days>(local));
}

namespace ZTime {

int64_t CurrentTimeMillis() { return duration_cast<milliseconds>(engine::Clock::UtcNow().time_since_epoch()).count(); }
int64_t CurrentTimeSec() { return CurrentTimeMillis() / 1000; }
// Runs on the steady clock, not the engine's, so only differences between two readings mean
// anything.
int64_t CurrentTimeNano() { return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count(); }

ZDateTime Now() {
  auto now = engine::Clock::UtcNow();
  return {duration_cast<milliseconds>(now.time_since_epoch()).count(), engine::Clock::UtcOffsetSeconds(now)};
}
ZDate Today() { return Now().LocalDate(); }
ZDate LocalDateOf(int64_t utcMillis) {
  auto instant = system_clock::time_point(milliseconds(utcMillis));
  // Uses the offset in force at that instant, not the present one, so a daylight-saving change in
  // between does not shift the date.
  return ZDateTime{utcMillis, engine::Clock::UtcOffsetSeconds(instant)}.LocalDate();
}

std::string DateToString(const ZDate& d) { return fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day); }

std::optional<ZDate> StringToDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The extra %c catches trailing text: "2024-03-05x" converts four items instead of three and is
  // refused. ValidDate then rejects dates such as 2023-02-29.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || !ValidDate(y, m, d)) return std::nullopt;
  return ZDate{y, m, d};
}

// Counts UTC days, whatever the local offset: 86,399,999 gives 0 and 86,400,000 gives 1.
int64_t DateSinceEpoch(int64_t millis) { return millis / 86'400'000; }

int DaysBetween(const ZDate& from, const ZDate& to) { return int((ToDays(to) - ToDays(from)).count()); }

std::string DateTimeToString(const ZDateTime& v) {
  auto local = sys_time<milliseconds>(milliseconds(v.utcMillis + int64_t(v.offsetSeconds) * 1000));
  auto day = floor<days>(local);
  std::chrono::hh_mm_ss<seconds> tod{floor<seconds>(local - day)};
  ZDate d = FromDays(day);
  // The sign is printed separately, so hours and minutes come from the magnitude: -19800 gives
  // 19800, then 5 and 30, written "-05:30". Milliseconds are dropped, so parsing the text back
  // gives the whole second.
  int off = v.offsetSeconds < 0 ? -v.offsetSeconds : v.offsetSeconds;
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}{}{:02}:{:02}", d.year, d.month, d.day, tod.hours().count(),
                     tod.minutes().count(), tod.seconds().count(), v.offsetSeconds < 0 ? '-' : '+', off / 3600,
                     off % 3600 / 60);
}

std::optional<ZDateTime> StringToDateTime(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, oh = 0, om = 0;
  char sign = 0, tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &sign, &oh, &om,
                  &tail) != 9)
    return std::nullopt;
  if ((sign != '+' && sign != '-') || !ValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59 || oh > 14 || om > 59)
    return std::nullopt;
  int offset = (oh * 3600 + om * 60) * (sign == '-' ? -1 : 1);
  auto local = sys_days(ToDays({y, mo, d})) + hours(h) + minutes(mi) + seconds(s);
  // Local time minus offset is UTC: 2024-01-01 03:00:00+07:00 has offset 25200 and becomes
  // 2023-12-31 20:00:00.
  auto utc = local - seconds(offset);
  return ZDateTime{duration_cast<milliseconds>(utc.time_since_epoch()).count(), offset};
}

}  // namespace ZTime

}  // namespace Zelmar::ZelmarCore
