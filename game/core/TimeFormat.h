// TimeFormat: instants as stored texts; every input is first converted to UTC (an input of
// unspecified kind is taken as local time).
#pragma once

#include <cstdint>
#include <string>

#include "engine/text/DateTime.h"

class TimeFormat {
 public:
  static std::string ToIso8601(const engine::DateTime& time);  // "o" with seven fraction digits and Z
  static int64_t ToUnixTimestamp(const engine::DateTime& time);
  static std::string ToFileSafe(const engine::DateTime& time);  // "yyyy-MM-dd_HH-mm-ss"
};

// TimeParser: the matching readers; each reports success and leaves MinValue on failure.
class TimeParser {
 public:
  static bool TryParseIso(const std::string& input, engine::DateTime& result);
  static bool TryParseUnix(const std::string& input, engine::DateTime& result);
  static bool TryParseFileSafe(const std::string& input, engine::DateTime& result);
  static bool TryParseSmart(const std::string& input, engine::DateTime& result);
  static engine::DateTime ParseOrNow(const std::string& input);
};

// TimeCalc: daily resets and relative times.
class TimeCalc {
 public:
  static engine::DateTime GetResetStartTime(const engine::DateTime& time, int resetHour);
  static bool IsNewDayReached(const engine::DateTime& lastTime, const engine::DateTime& now, int resetHour);
  static std::string GetRelativeTime(const engine::DateTime& from, const engine::DateTime& to);
};
