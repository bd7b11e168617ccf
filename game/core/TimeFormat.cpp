/*
 * Writes times as text or Unix seconds, reads them back, and works out daily resets and ages. The
 * writers go through one UTC conversion, so the same instant gives the same output whatever its
 * kind. The readers report success by their result, and the combined reader tries them in turn
 * until one succeeds.
 */
#include "game/core/TimeFormat.h"

#include <cmath>

#include "engine/text/NumberParse.h"
#include "engine/text/StringFormat.h"

namespace {
engine::DateTime Utc(const engine::DateTime& t) { return t.ToUniversalTime(); }
}  // namespace

std::string TimeFormat::ToIso8601(const engine::DateTime& time) { return Utc(time).ToString("o"); }
int64_t TimeFormat::ToUnixTimestamp(const engine::DateTime& time) { return Utc(time).ToUnixSeconds(); }
std::string TimeFormat::ToFileSafe(const engine::DateTime& time) { return Utc(time).ToString("yyyy-MM-dd_HH-mm-ss"); }

bool TimeParser::TryParseIso(const std::string& input, engine::DateTime& result) {
  auto parsed = engine::DateTime::TryParse(input, engine::DateTimeStyles::RoundtripKind);
  result = parsed.value_or(engine::DateTime::MinValue());
  return parsed.has_value();
}

bool TimeParser::TryParseUnix(const std::string& input, engine::DateTime& result) {
  // Set before parsing, so the early return already leaves the failure value.
  result = engine::DateTime::MinValue();
  auto seconds = engine::NumberParse::TryParseInt64(input);
  if (!seconds) return false;
  result = engine::DateTime::FromUnixSeconds(*seconds);
  return true;
}

bool TimeParser::TryParseFileSafe(const std::string& input, engine::DateTime& result) {
  auto parsed = engine::DateTime::TryParseExact(input, "yyyy-MM-dd_HH-mm-ss");
  if (!parsed) {
    result = engine::DateTime::MinValue();
    return false;
  }
  // The text carries no zone and ToFileSafe writes it in UTC, so it is marked as UTC before the
  // change to local time. Without the mark its hours could be taken as local.
  result = engine::DateTime::SpecifyKind(*parsed, engine::DateTimeKind::Utc).ToLocalTime();
  return true;
}

bool TimeParser::TryParseSmart(const std::string& input, engine::DateTime& result) {
  // The order decides which reader wins when a text fits more than one.
  return TryParseIso(input, result) || TryParseUnix(input, result) || TryParseFileSafe(input, result);
}

engine::DateTime TimeParser::ParseOrNow(const std::string& input) {
  engine::DateTime result;
  return TryParseSmart(input, result) ? result : engine::DateTime::UtcNow();
}

engine::DateTime TimeCalc::GetResetStartTime(const engine::DateTime& time, int resetHour) {
  engine::DateTime reset = time.Date().AddHours(resetHour);
  // With a reset hour of 5, 03:00 on the 10th belongs to the period that began at 05:00 on the
  // 9th, and 05:00 on the 10th already starts the next one.
  return time < reset ? reset.AddDays(-1) : reset;
}

bool TimeCalc::IsNewDayReached(const engine::DateTime& lastTime, const engine::DateTime& now, int resetHour) {
  // Both times are converted, so the reset hour is an hour in UTC. With a reset at 5, going from
  // 04:00 to 06:00 on one day is a new day; 06:00 to 23:00 is not.
  return GetResetStartTime(now.ToUniversalTime(), resetHour) > GetResetStartTime(lastTime.ToUniversalTime(), resetHour);
}

std::string TimeCalc::GetRelativeTime(const engine::DateTime& from, const engine::DateTime& to) {
  engine::TimeSpan span = to - from;
  auto whole = [](double v) { return static_cast<int64_t>(std::floor(v)); };
  // Each unit is tried from the smallest up and rounded down: 90 seconds fail this test and give
  // "1 minutes ago".
  if (span.TotalSeconds() < 60) return engine::StringFormat("{0} seconds ago", whole(span.TotalSeconds()));
  if (span.TotalMinutes() < 60) return engine::StringFormat("{0} minutes ago", whole(span.TotalMinutes()));
  if (span.TotalHours() < 24) return engine::StringFormat("{0} hours ago", whole(span.TotalHours()));
  if (span.TotalDays() < 7) return engine::StringFormat("{0} days ago", whole(span.TotalDays()));
  return from.ToString("yyyy-MM-dd");
}
