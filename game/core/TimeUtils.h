// TimeUtils: durations with named tokens ("{h:00}:{m:00}:{s:00}", "{d}d {h}h").
#pragma once

#include <cstdint>
#include <string>

#include "engine/text/TimeSpan.h"

class TimeUtils {
 public:
  // Splits seconds with fixed lengths (year 365 days, month 30 days) and replaces the tokens
  // y, mo, d, h, m, s in that order.
  static std::string FormatTime(double time, const std::string& format);
  // Replaces "{token}" and "{token:numberFormat}" by the value.
  static std::string ReplaceToken(const std::string& format, const std::string& token, int64_t value);
  // Local now minus the saved instant (invariant text); throws engine::FormatError
  // "Invalid time format." when it cannot be read. The format is not used.
  static engine::TimeSpan GetElapsedTime(const std::string& savedTime, const std::string& format = "");
};
