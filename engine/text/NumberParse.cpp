/*
 * Reads numbers with std::from_chars, which ignores the process's locale, after removing the white
 * space and plus sign it would refuse. Whole numbers go through ParseWhole; decimals first get the
 * culture's separator turned into a point, and floats are read as doubles and then narrowed. Input
 * that does not fit comes back as an empty optional.
 */
#include "engine/text/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine::NumberParse {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Drops a '+' that precedes the number (from_chars takes only '-').
std::string_view DropPlus(std::string_view text) {
  // The '+' of "+-5" stays, so that the callers' check for a leading '+' refuses it; without it
  // the text would read as -5.
  if (!text.empty() && text.front() == '+' && (text.size() < 2 || text[1] != '-')) text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = DropPlus(Trim(text));
  if (text.empty() || text.front() == '+') return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first foreign character, so "12a" is caught only by comparing
  // the end; `ec` covers overflow.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> TryParseInt32(std::string_view text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<double> TryParseDouble(std::string_view text, const Culture& culture) {
  text = DropPlus(Trim(text));
  if (text.empty() || text.front() == '+') return std::nullopt;
  std::string plain(text);
  const std::string& separator = culture.DecimalSeparator();
  if (separator != ".") {
    if (plain.find('.') != std::string::npos) return std::nullopt;
    // Only the first separator is replaced. In a culture with a decimal comma "1,5" becomes "1.5",
    // while the second comma of "1,5,2" remains and fails the check below.
    if (std::size_t at = plain.find(separator); at != std::string::npos) plain.replace(at, separator.size(), 1, '.');
  }
  // Only digits, one point, an exponent and signs: from_chars would also take "inf" and "nan".
  if (plain.find_first_not_of("0123456789.eE+-") != std::string::npos) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

std::optional<float> TryParseFloat(std::string_view text, const Culture& culture) {
  std::optional<double> value = TryParseDouble(text, culture);
  // Checked before the cast, as narrowing a double outside float's range is undefined: "1e39" is
  // refused.
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace engine::NumberParse
