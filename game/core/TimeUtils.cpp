/*
 * Turns a number of seconds into text by splitting it into units and putting each into its token,
 * and measures the time since a saved moment. FormatTime passes the text through ReplaceToken once
 * per unit, each pass working on the result of the one before.
 */
#include "game/core/TimeUtils.h"

#include <cmath>
#include <regex>

#include "engine/text/DateTime.h"
#include "engine/text/FormatError.h"
#include "engine/text/NumberFormat.h"

std::string TimeUtils::ReplaceToken(const std::string& format, const std::string& token, int64_t value) {
  // The closing brace or colon must follow the token directly, so "m" doesn't match "{mo}". Group
  // 2 is the number format, such as "00" in "{h:00}".
  const std::regex pattern("\\{" + token + "(:([^}]+))?\\}");
  std::string out;
  auto begin = std::sregex_iterator(format.begin(), format.end(), pattern);
  size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    out += format.substr(last, static_cast<size_t>(m.position()) - last);
    std::string numberFormat = m[2].matched ? m[2].str() : std::string();
    out += engine::NumberFormat::Format(value, numberFormat);
    last = static_cast<size_t>(m.position() + m.length());
  }
  out += format.substr(last);
  return out;
}

std::string TimeUtils::FormatTime(double time, const std::string& format) {
  const double year = 31536000, month = 2592000, day = 86400, hour = 3600, minute = 60;
  auto whole = [](double v) { return static_cast<int64_t>(std::trunc(v)); };
  int64_t years = whole(time / year);
  // Each unit takes its share of what the larger ones left: 90061 seconds become 1 day, 1 hour, 1
  // minute and 1 second. A unit without a token is dropped, not carried into a smaller one.
  double rest = std::fmod(time, year);
  int64_t months = whole(rest / month);
  rest = std::fmod(rest, month);
  int64_t days = whole(rest / day);
  rest = std::fmod(rest, day);
  int64_t hours = whole(rest / hour);
  rest = std::fmod(rest, hour);
  int64_t minutes = whole(rest / minute);
  int64_t seconds = whole(std::fmod(rest, minute));
  std::string text = ReplaceToken(format, "y", years);
  text = ReplaceToken(text, "mo", months);
  text = ReplaceToken(text, "d", days);
  text = ReplaceToken(text, "h", hours);
  text = ReplaceToken(text, "m", minutes);
  return ReplaceToken(text, "s", seconds);
}

engine::TimeSpan TimeUtils::GetElapsedTime(const std::string& savedTime, const std::string&) {
  auto saved = engine::DateTime::TryParse(savedTime);
  if (!saved) throw engine::FormatError("Invalid time format.");
  engine::DateTime now = engine::DateTime::Now();
  // Ticks are subtracted without regard to kind, so a UTC time must become local first. Other
  // kinds are used as they are.
  engine::DateTime local = saved->Kind() == engine::DateTimeKind::Utc ? saved->ToLocalTime() : *saved;
  return engine::TimeSpan(now.Ticks() - local.Ticks());
}
