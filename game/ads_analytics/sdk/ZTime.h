// ZTime: the SDK's clock (the engine's injectable wall clock) and its date texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zelmar::ZelmarCore {

// A calendar date (local unless said otherwise).
struct ZDate {
  int year = 1970;
  int month = 1;
  int day = 1;
  auto operator<=>(const ZDate&) const = default;
};

// An instant with the local UTC offset it was taken in; stored as "yyyy-MM-dd HH:mm:sszzz".
struct ZDateTime {
  int64_t utcMillis = 0;
  int offsetSeconds = 0;
  ZDate LocalDate() const;  // the date part in its own zone
  bool operator==(const ZDateTime&) const = default;
};

namespace ZTime {
int64_t CurrentTimeMillis();  // now, UTC, ms since the Unix epoch
int64_t CurrentTimeSec();
int64_t CurrentTimeNano();  // a high-resolution timer
ZDateTime Now();            // now with the local offset
ZDate Today();              // the local date now
ZDate LocalDateOf(int64_t utcMillis);
std::string DateToString(const ZDate& date);                 // "yyyy-MM-dd"
std::optional<ZDate> StringToDate(const std::string& text);  // "yyyy-MM-dd"
int64_t DateSinceEpoch(int64_t millis);                      // whole days
int DaysBetween(const ZDate& from, const ZDate& to);         // to - from, in days
std::string DateTimeToString(const ZDateTime& value);        // "yyyy-MM-dd HH:mm:sszzz"
std::optional<ZDateTime> StringToDateTime(const std::string& text);
}  // namespace ZTime

}  // namespace Zelmar::ZelmarCore
