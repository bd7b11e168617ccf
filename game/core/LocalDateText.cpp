/*
 * Formats and parses calendar dates by hand, independent of the device locale. Read collects three
 * digit groups first, then decides their order by which one has four digits.
 */
#include "game/core/LocalDateText.h"

#include <cctype>
#include <cstdio>

std::string LocalDateText::Write(const engine::DateTime& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year(), date.Month(), date.Day());
  return text;
}

std::optional<engine::DateTime> LocalDateText::Read(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  int groups[3] = {0, 0, 0};
  std::size_t digits[3] = {0, 0, 0};
  for (int g = 0; g < 3; ++g) {
    if (g > 0) {
      if (at >= text.size() || std::isdigit(static_cast<unsigned char>(text[at]))) return std::nullopt;
      ++at;  // the one separator
    }
    // Taking up to five digits lets the check below reject overlong groups, while the cap keeps
    // the int from overflowing.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && digits[g] < 5) {
      groups[g] = groups[g] * 10 + (text[at] - '0');
      ++digits[g];
      ++at;
    }
    if (digits[g] == 0 || digits[g] > 4) return std::nullopt;
  }
  if (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) && text[at] != 'T') return std::nullopt;
  int year, month, day;
  if (digits[0] == 4) {
    year = groups[0], month = groups[1], day = groups[2];
  } else if (digits[2] == 4) {
    year = groups[2];
    // 13/02/2024 reads as 13 February because 13 cannot be a month; the ambiguous 02/03/2024 reads
    // as 3 February.
    bool dayFirst = groups[0] > 12;
    month = dayFirst ? groups[1] : groups[0];
    day = dayFirst ? groups[0] : groups[1];
  } else {
    return std::nullopt;
  }
  // The month is checked first, so DaysInMonth only ever receives 1 to 12.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month))
    return std::nullopt;
  return engine::DateTime(year, month, day, engine::DateTimeKind::Local);
}
