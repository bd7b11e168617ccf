/*
 * Formats amounts and times as short texts and provides small string and integer helpers, all
 * without state of their own. The amount formatters pick a unit by size and share Short, while the
 * clock formatters split seconds by division and remainder.
 */
#include "game/core/Utils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/StringFormat.h"

namespace Qo {
namespace {
std::string Short(int64_t value, float divisor, const char* suffix) {
  return engine::NumberFormat::Format(static_cast<float>(value) / divisor, "#.##") + suffix;
}
}  // namespace

std::string Utils::MoneyToString(int64_t money) {
  if (money >= 1000000000) return Short(money, 1e9f, "B");
  if (money < 1000000) return std::to_string(money);
  return Short(money, 1e6f, "M");
}

// Tests the largest unit first, so each later test can rely on the value being smaller: 1500000
// becomes "1.5M", 1500 becomes "1.5K" and 999 stays "999".
std::string Utils::IntToString(int64_t value) {
  if (value >= 1000000000) return Short(value, 1e9f, "B");
  if (value >= 1000000) return Short(value, 1e6f, "M");
  if (value < 1000) return std::to_string(value);
  return Short(value, 1e3f, "K");
}

std::string Utils::ConvertToHH_MM_DD(int totalSeconds) {
  return engine::StringFormat("{0:D2}:{1:D2}:{2:D2}", totalSeconds / 3600, (totalSeconds % 3600) / 60,
                              totalSeconds % 60);
}

std::string Utils::ConvertToMM_DD(float time) {
  return engine::StringFormat("{0:00}:{1:00}", static_cast<int>(std::floor(time / 60.0f)),
                              static_cast<int>(std::floor(std::fmod(time, 60.0f))));
}

std::string Utils::FormatTime(int hours, int minutes, int seconds, TimeFormat format) {
  switch (format) {
    case TimeFormat::HH_MM: return engine::StringFormat("{0:D2}:{1:D2}", hours, minutes);
    case TimeFormat::MM_SS: return engine::StringFormat("{0:D2}:{1:D2}", minutes, seconds);
    default: return engine::StringFormat("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
  }
}

// Minutes are reduced to 0 to 59 for every format, so 3661 seconds read "01:01:01" in full but
// "01:01" as MM_SS.
std::string Utils::FormatTime(int totalSeconds, TimeFormat format) {
  return FormatTime(totalSeconds / 3600, (totalSeconds / 60) % 60, totalSeconds % 60, format);
}

std::string Utils::GenerateRandomString(int length) {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string out;
  // The upper bound is exclusive, so the index runs from 0 to 61 and never reaches the terminating
  // null.
  for (int i = 0; i < length; ++i) out += kChars[engine::Random::Range(0, 62)];
  return out;
}

// Counts only the step from separator to word, so runs of blanks add nothing: "a  b" gives 2.
int Utils::CountWords(const std::string& input) {
  int count = 0;
  bool inWord = false;
  for (char c : input) {
    bool separator = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!separator && !inWord) ++count;
    inWord = !separator;
  }
  return count;
}

int Utils::CalculatePercent(int originValue, int percent) {
  // Adding 50 before the division rounds a positive half up: 15 percent of 250 is (3750 + 50) /
  // 100 = 38.
  long long r = (static_cast<long long>(originValue) * percent + 50) / 100;
  return static_cast<int>(std::clamp<long long>(r, INT_MIN, INT_MAX));
}

bool Utils::TryParseInt(std::string_view text, int& value) {
  // std::from_chars accepts a minus but no plus, so the plus is removed here; the second test
  // keeps "+-5" from passing.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return false;
  }
  int parsed = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

}  // namespace Qo
