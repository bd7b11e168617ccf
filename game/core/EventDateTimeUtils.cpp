/*
 * Reads event dates whose year may be a placeholder, compares them with the local clock and
 * formats countdowns. TryConvert does the parsing for the other date readers, which differ in how
 * they treat failure: a minimum date, an error log with false, or zero time left.
 */
#include "game/core/EventDateTimeUtils.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/StringFormat.h"
#include "game/core/EventDateTime.h"

std::optional<engine::DateTime> EventDateTimeUtils::TryConvert(const std::string& timeStr, int year) {
  std::string text = timeStr;
  const std::string token = "yyyy";
  const std::string y = std::to_string(year);
  // Replaces every placeholder; the loop ends because the year's digits never form a new one.
  for (size_t pos; (pos = text.find(token)) != std::string::npos;) text.replace(pos, token.size(), y);
  return engine::DateTime::TryParseExact(text, Format);
}

engine::DateTime EventDateTimeUtils::ConvertStringToDateTime(const std::string& timeStr) {
  return TryConvert(timeStr, engine::DateTime::Now().Year()).value_or(engine::DateTime::MinValue());
}

bool EventDateTimeUtils::IsNowInTime(const std::string& startTimeStr, const std::string& endTimeStr) {
  // One reading of the clock serves both years and the comparison, so they cannot disagree around
  // midnight.
  engine::DateTime now = engine::DateTime::Now();
  auto start = TryConvert(startTimeStr, now.Year());
  auto end = TryConvert(endTimeStr, now.Year());
  if (!start || !end) {
    engine::Log::Error("[TimeUtils] Failed to parse start or end time. Check format: dd/MM/yyyy HH:mm:ss");
    return false;
  }
  // Both ends count as inside the window.
  return start->Ticks() <= now.Ticks() && now.Ticks() <= end->Ticks();
}

std::string EventDateTimeUtils::FormatTimeLeft(const engine::DateTime& targetDate) {
  engine::TimeSpan d(targetDate.Ticks() - engine::DateTime::Now().Ticks());
  if (d.TotalSeconds() <= 0) return "Expired";
  std::string text;
  // Hours are shown even when 0 once there are days: 1 day and 5 minutes gives "1d 0h 5m left".
  // Under a minute gives "0m left".
  if (d.Days() > 0) {
    text = engine::StringFormat("{0}d ", d.Days()) + engine::StringFormat("{0}h ", d.Hours());
  } else if (d.Hours() > 0) {
    text = engine::StringFormat("{0}h ", d.Hours());
  }
  text += engine::StringFormat("{0}m left", d.Minutes());
  auto b = text.find_first_not_of(' ');
  auto e = text.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
}

std::string EventDateTimeUtils::FormatMMss(float duration) {
  // Fractions are dropped: 125.9 becomes 125 and gives "2m 5s", while 59.9 gives "59s".
  int64_t s = static_cast<int64_t>(std::floor(duration));
  std::string text;
  if (s >= 60) text = engine::StringFormat("{0}m ", s / 60);
  return text + engine::StringFormat("{0}s", s % 60);
}

engine::TimeSpan EventDateTime::GetRemainingTime() const {
  engine::DateTime now = engine::DateTime::Now();
  auto end = EventDateTimeUtils::TryConvert(TimeEndEvent, now.Year());
  if (!end) return engine::TimeSpan::Zero();
  engine::TimeSpan left(end->Ticks() - now.Ticks());
  return left > engine::TimeSpan::Zero() ? left : engine::TimeSpan::Zero();
}
