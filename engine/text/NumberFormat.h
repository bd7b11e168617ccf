// Number to text with the platform's format strings and the culture's separators.
// Standard formats: "" or "G" (shortest round-trip for floats), "Gn", "R", "Dn" (integers only),
// "Fn", "Nn" (grouped). Custom formats: '0' and '#' digit placeholders, '.', ',' (grouping, or
// thousands scaling just before the point), '%', quoted literals and '\' escapes: "#,##0", "00",
// "#.##", "0.#". Floats round through 7 significant digits, doubles through 15, then to the
// format's decimals with midpoints away from zero (999.999f in "#.##" is "1000").
// An unknown standard format or "D" on a fraction throws FormatError.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine::NumberFormat {

std::string FormatInteger(int64_t value, std::string_view format, const Culture& culture);
std::string Format(float value, std::string_view format = {}, const Culture& culture = Culture::Current());
std::string Format(double value, std::string_view format = {}, const Culture& culture = Culture::Current());

template <std::integral T>
std::string Format(T value, std::string_view format = {}, const Culture& culture = Culture::Current()) {
  return FormatInteger(static_cast<int64_t>(value), format, culture);
}

// The platform's default text of a float, invariant: shortest round-trip ("37.5", "0.2", "1E+10").
std::string ToString(float value);
std::string ToString(double value);

}  // namespace engine::NumberFormat
