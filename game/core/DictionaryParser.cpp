/*
 * Writes a table of texts as one JSON object, guessing each value's type from its spelling. ToJson
 * asks IsNumber first, then IsBoolean, and quotes what is left; Parse in the header feeds the
 * result to the JSON reader. Number spellings accepted here are wider than JSON's, so JsonNumber
 * rewrites those that JSON would refuse.
 */
#include "game/core/DictionaryParser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n\v\f");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n\v\f");
  return s.substr(b, e - b + 1);
}
// Blanks, an optional sign, digits (a decimal point and an exponent too unless integerOnly),
// blanks: the whole text. Scanned by hand: a regex costs a millisecond to build.
bool LooksLikeNumber(const std::string& s, bool integerOnly) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  // Moves the shared index past a run of digits and tells whether there was at least one.
  auto digits = [&] {
    const std::size_t from = i;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i > from;
  };
  auto blanks = [&] {
    while (i < n && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  };
  blanks();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  const bool whole = digits();
  if (integerOnly) {
    if (!whole) return false;
  } else {
    if (i < n && s[i] == '.') {
      ++i;
      // Digits are needed on one side of the point: "5." and ".5" pass, "." does not.
      if (!digits() && !whole) return false;
    } else if (!whole) {
      return false;
    }
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
      ++i;
      if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
      if (!digits()) return false;
    }
  }
  blanks();
  return i == n;
}
// The whole text is a number as JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(const std::string& s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto digits = [&] {
    const std::size_t from = i;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i > from;
  };
  if (i < n && s[i] == '-') ++i;
  // A leading zero must stand alone: "007" stops after the first 0, fails the final length test
  // and is later rewritten as 7.
  if (i < n && s[i] == '0') {
    ++i;
  } else if (i < n && s[i] >= '1' && s[i] <= '9') {
    digits();
  } else {
    return false;
  }
  if (i < n && s[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == n;
}
// A number text as JSON: as it stands when it already is one, else its value written out
// ("+5" -> 5, ".5" -> 0.5, "5." -> 5.0).
std::string JsonNumber(const std::string& value) {
  std::string text = Trim(value);
  // Keeps the original spelling, so "1.50" is not shortened.
  if (IsJsonNumber(text)) return text;
  if (LooksLikeNumber(text, true)) {
    errno = 0;
    long long n = std::strtoll(text.c_str(), nullptr, 10);
    // Integers too large for long long fall through and are written as a double.
    if (errno == 0) return std::to_string(n);
  }
  return nlohmann::json(std::strtod(text.c_str(), nullptr)).dump();
}
std::string Lower(std::string s) {
  // Taking unsigned char matters: tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

bool DictionaryParser::IsNumber(const std::string& value) {
  if (LooksLikeNumber(value, true)) {
    errno = 0;
    long long v = std::strtoll(value.c_str(), nullptr, 10);
    // A whole number outside int range is not refused here; 3000000000 goes on to the double test
    // and passes.
    if (errno == 0 && v >= INT_MIN && v <= INT_MAX) return true;
  }
  if (!LooksLikeNumber(value, false)) return false;
  errno = 0;
  double d = std::strtod(value.c_str(), nullptr);
  // "1e999" overflows, so it is not a number and ToJson writes it as a quoted string.
  return errno == 0 && std::isfinite(d);
}

bool DictionaryParser::IsBoolean(const std::string& value) {
  std::string v = Lower(value);
  return v == "true" || v == "false";
}

std::string DictionaryParser::ToJson(const Table& parameters) {
  std::string text = "{";
  for (const auto& [key, value] : parameters) {
    text += "\"" + key + "\": ";
    if (IsNumber(value)) {
      text += JsonNumber(value);
    } else if (IsBoolean(value)) {
      text += Lower(value);  // a strict JSON reader needs lower-case literals ("True" -> true)
    } else {
      text += "\"" + value + "\"";
    }
    // Every entry adds a comma and the loop below strips the last one; an empty table gives "{}".
    text += ",";
  }
  while (!text.empty() && text.back() == ',') text.pop_back();
  return text + "}";
}
