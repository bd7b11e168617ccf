// EventDateTimeUtils: the date tests and countdown texts of event screens (local time,
// "dd/MM/yyyy HH:mm:ss" with "yyyy" replaced by the current year).
#pragma once

#include <optional>
#include <string>

#include "engine/text/DateTime.h"

class EventDateTimeUtils {
 public:
  static constexpr const char* Format = "dd/MM/yyyy HH:mm:ss";

  static bool IsNowInTime(const std::string& startTimeStr, const std::string& endTimeStr);
  // The earliest representable date and time when the text cannot be read.
  static engine::DateTime ConvertStringToDateTime(const std::string& timeStr);
  static std::optional<engine::DateTime> TryConvert(const std::string& timeStr, int year);
  static std::string FormatTimeLeft(const engine::DateTime& targetDate);
  static std::string FormatMMss(float duration);
};
