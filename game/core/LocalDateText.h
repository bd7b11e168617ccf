// LocalDateText: the stored text of a local calendar date. Written in one fixed form,
// "yyyy-MM-dd"; read leniently: three digit groups with any single non-digit between them,
// the year first (y-M-d) or last (M/d/yyyy, or d/M/yyyy when the first group exceeds 12),
// anything after the date (a time) ignored. So a text written under another device locale
// still reads as its day.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"

class LocalDateText {
 public:
  static std::string Write(const engine::DateTime& date);
  static std::optional<engine::DateTime> Read(std::string_view text);  // midnight; none when unreadable
};
