// Qo::Utils: coin texts with "K", "M" and "B", clock texts, random strings, word counts, percents.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"

namespace Qo {

class Utils {
 public:
  enum class TimeFormat { MM_SS = 0, HH_MM = 1, HH_MM_SS = 2 };

  static std::string MoneyToString(int64_t money);  // no "K" step
  static std::string IntToString(int64_t value);
  static std::string ConvertToHH_MM_DD(int totalSeconds);
  static std::string ConvertToMM_DD(float time);
  static std::string FormatTime(int hours, int minutes, int seconds, TimeFormat format);
  static std::string FormatTime(int totalSeconds, TimeFormat format);
  static std::string GenerateRandomString(int length);
  static int CountWords(const std::string& input);
  static int CalculatePercent(int originValue, int percent);  // rounded, integer arithmetic
  // A whole 32-bit decimal with an optional sign and nothing around it; false leaves value as it was.
  static bool TryParseInt(std::string_view text, int& value);
  static double CalculateTimeElapsedInSeconds(const engine::DateTime& lastTime, const engine::DateTime& currentTime) {
    return (currentTime - lastTime).TotalSeconds();
  }
};

}  // namespace Qo
