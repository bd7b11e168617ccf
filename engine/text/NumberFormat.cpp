/*
 * Turns numbers into text by way of a string of decimal digits, so that rounding, grouping and
 * padding work on characters and not on binary values. ParseStandard decides between a one-letter
 * layout and a custom pattern, DigitsOf produces the Digits, and General, Fixed or Custom lays
 * them out with the culture's signs and separators. Rounding has to come before the sign and the
 * integer part are read, since it can change both. Custom goes over its pattern twice: ShapeOf
 * first finds how many digits are wanted, then the second pass writes them among the literals.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/text/FormatError.h"

namespace engine::NumberFormat {
namespace {

constexpr int kFloatDigits = 7;       // significant digits a float keeps in fixed formats
constexpr int kDoubleDigits = 15;     // same for a double
constexpr int kFloatShortestMax = 9;  // "G" switches to exponent form past this many integer digits
constexpr int kDoubleShortestMax = 15;

// A decimal value 0.d1d2d3... x 10^scale; no trailing zeros in `digits`; empty digits is zero.
struct Digits {
  bool negative = false;
  std::string digits;
  // Where the point stands, counted from the first digit: 1234.5 is "12345" with scale 4, 0.05 is
  // "5" with scale -1.
  int scale = 0;
};

// Restores the rules of Digits after a change. A value that has become zero also loses its sign,
// so -0.001 in "F2" reads "0.00" and not "-0.00".
void Normalize(Digits& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) {
    d.negative = false;
    d.scale = 0;
  }
}

// Parses std::to_chars scientific output "d.ddde+XX".
Digits FromScientific(std::string_view text) {
  Digits d;
  std::size_t i = 0;
  if (text[i] == '-') {
    d.negative = true;
    ++i;
  }
  std::size_t e = text.find('e');
  for (; i < e; ++i) {
    if (text[i] != '.') d.digits.push_back(text[i]);
  }
  int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  // The scientific form has one digit before the point and Digits has none, hence the one more:
  // "1.5e+02" becomes "15" with scale 3.
  d.scale = exponent + 1;
  Normalize(d);
  return d;
}

// Digits of a float or double: shortest round-trip when `precision` is 0, else that many
// significant digits, correctly rounded from the binary value.
template <class F>
Digits DigitsOf(F value, int precision) {
  // Negative zero compares equal to 0 as well, so it leaves here without a sign.
  if (value == 0) return {};
  char buffer[64];
  // to_chars counts the digits after the point, so `precision` significant digits are asked for as
  // one less.
  auto result = precision == 0 ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific)
                               : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                               precision - 1);
  return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

Digits DigitsOf(int64_t value) {
  Digits d;
  d.negative = value < 0;
  // The negation is done unsigned because the magnitude of the smallest int64_t does not fit in an
  // int64_t.
  uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  if (magnitude == 0) return {};
  d.digits = std::to_string(magnitude);
  // Set before Normalize strips the zeros: 1200 ends as "12" with scale 4, and IntegerDigits puts
  // the zeros back.
  d.scale = static_cast<int>(d.digits.size());
  Normalize(d);
  return d;
}

// Keeps `keep` leading digits, rounding the rest half away from zero.
void RoundToDigits(Digits& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  // A negative count means that even the first dropped place lies above the first digit, so
  // nothing can round up: 0.004 to one decimal has scale -2 and keeps -1. A count of 0 still
  // rounds, and 0.6 to no decimals becomes 1.
  if (keep < 0) {
    d = {};
    return;
  }
  bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      // The carry ran through every kept digit, so the number gains a place: 9.99 to one decimal
      // goes from "99" to "00" to "100" with scale 2, which is 10.
      d.digits.insert(d.digits.begin(), '1');
      ++d.scale;
    }
  }
  Normalize(d);
}

// Decimals become a count of leading digits by adding the scale: 12.345 has scale 2, so two
// decimals keep four digits and give 12.35.
void RoundToDecimals(Digits& d, int decimals) { RoundToDigits(d, d.scale + decimals); }

// Empty for values below 1, which leaves it to the caller whether a "0" is written.
std::string IntegerDigits(const Digits& d) {
  if (d.scale <= 0) return {};
  std::string s = d.digits.substr(0, std::min(d.digits.size(), static_cast<std::size_t>(d.scale)));
  s.append(static_cast<std::size_t>(d.scale) - s.size(), '0');
  return s;
}

// A negative scale stands for zeros between the point and the first digit: "5" with scale -1 gives
// "05".
std::string FractionDigits(const Digits& d) {
  std::string s(d.scale < 0 ? static_cast<std::size_t>(-d.scale) : 0, '0');
  if (static_cast<int>(d.digits.size()) > std::max(d.scale, 0))
    s += d.digits.substr(static_cast<std::size_t>(std::max(d.scale, 0)));
  return s;
}

std::string Grouped(const std::string& digits, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Counts the digits still to come, so groups of three line up from the right: "1234567" breaks
    // before the 2 and the 5. The test on i keeps "123" from starting with a separator.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string Sign(const Digits& d, const Culture& culture) { return d.negative ? culture.NegativeSign() : ""; }

// "G" layout: fixed unless the point lies past `maxDigits` integer digits or below 1e-5.
std::string General(const Digits& d, int maxDigits, const Culture& culture) {
  if (d.digits.empty()) return "0";
  std::string out = Sign(d, culture);
  // 0.0001 has scale -3 and stays fixed, while 0.00001 has scale -4 and becomes "1E-05".
  if (d.scale > maxDigits || d.scale < -3) {
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += culture.DecimalSeparator() + d.digits.substr(1);
    // This layout writes one digit before the point, so the exponent is one below the scale: 1e10
    // has scale 11 and reads "1E+10".
    int exponent = d.scale - 1;
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e.insert(e.begin(), '0');
    return out + (exponent < 0 ? "E-" : "E+") + e;
  }
  std::string integer = IntegerDigits(d);
  out += integer.empty() ? "0" : integer;
  std::string fraction = FractionDigits(d);
  if (!fraction.empty()) out += culture.DecimalSeparator() + fraction;
  return out;
}

// Fixed decimals, grouped or not ("F2", "N0").
std::string Fixed(Digits d, int decimals, bool grouped, const Culture& culture) {
  // Must come first, because a carry can lengthen the integer part: 9.996 in "F2" is "10.00".
  RoundToDecimals(d, decimals);
  std::string integer = IntegerDigits(d);
  if (integer.empty()) integer.assign(1, '0');
  std::string out = Sign(d, culture) + (grouped ? Grouped(integer, culture.GroupSeparator()) : integer);
  if (decimals > 0) {
    std::string fraction = FractionDigits(d);
    // Digits holds no trailing zeros, so they are put back here: 1.5 in "F3" has the fraction "5"
    // and gets "500".
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    out += culture.DecimalSeparator() + fraction;
  }
  return out;
}

struct Standard {
  char letter;
  // Empty when the letter stands alone, so that each layout can apply its own default, such as two
  // decimals for 'F' and 'N'.
  std::optional<int> precision;
};

// "X" or "Xnn" is a standard format; anything else is custom.
std::optional<Standard> ParseStandard(std::string_view format) {
  if (format.empty()) return Standard{'G', std::nullopt};
  // Room for a letter and two digits at most. A single letter is always taken as standard, so an
  // unknown one ends in FormatError and is not printed as a custom literal.
  if (!std::isalpha(static_cast<unsigned char>(format[0])) || format.size() > 3) return std::nullopt;
  if (format.size() == 1) return Standard{format[0], std::nullopt};
  int precision = 0;
  auto [end, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), precision);
  if (ec != std::errc() || end != format.data() + format.size()) return std::nullopt;
  return Standard{format[0], precision};
}

// The parts of a custom format that decide the digits (first pass over the pattern).
struct CustomShape {
  int integerPlaceholders = 0;
  // Integer placeholders from the first '0' onwards, whichever kind follows: 1 for "#,##0", 3 for
  // "#0##".
  int minInteger = 0;
  int maxDecimals = 0;
  // Place of the last '0' after the point: ".#0#" has at least 2 and at most 3 decimals.
  int minDecimals = 0;
  bool grouped = false;
  // Number of commas right before the point or the pattern's end; each divides the value by 1000.
  int thousandsScale = 0;
  bool percent = false;
};

// Calls `visit(kind, text)` for each token: 'q' literal text, or the pattern character itself.
template <class Visit>
void Tokenize(std::string_view format, Visit visit) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '\'' || c == '"') {
      std::size_t end = format.find(c, i + 1);
      // A quote that is never closed makes the rest of the pattern literal.
      if (end == std::string_view::npos) end = format.size();
      visit('q', format.substr(i + 1, end - i - 1));
      i = end;
    } else if (c == '\\' && i + 1 < format.size()) {
      // Passed on as 'q', so that an escaped '0', '.' or '%' counts as a plain character in both
      // passes.
      visit('q', format.substr(++i, 1));
    } else {
      visit(c, format.substr(i, 1));
    }
  }
}

CustomShape ShapeOf(std::string_view format) {
  CustomShape shape;
  bool afterPoint = false;
  bool seenZero = false;
  // Commas whose meaning is still open: a later integer placeholder makes them grouping ("#,##0"),
  // the point or the pattern's end makes them scaling ("0,," divides by a million).
  int pendingCommas = 0;
  Tokenize(format, [&](char kind, std::string_view) {
    if (kind == '.' && !afterPoint) {
      afterPoint = true;
      shape.thousandsScale += pendingCommas;
      pendingCommas = 0;
    } else if ((kind == '0' || kind == '#') && !afterPoint) {
      if (pendingCommas > 0 && shape.integerPlaceholders > 0) shape.grouped = true;
      pendingCommas = 0;
      ++shape.integerPlaceholders;
      if (kind == '0') seenZero = true;
      if (seenZero) ++shape.minInteger;
    } else if ((kind == '0' || kind == '#') && afterPoint) {
      ++shape.maxDecimals;
      if (kind == '0') shape.minDecimals = shape.maxDecimals;
    } else if (kind == ',' && !afterPoint) {
      if (shape.integerPlaceholders > 0) ++pendingCommas;
    } else if (kind == '%') {
      shape.percent = true;
    }
  });
  if (!afterPoint) shape.thousandsScale += pendingCommas;
  return shape;
}

std::string Custom(Digits d, std::string_view format, const Culture& culture) {
  CustomShape shape = ShapeOf(format);
  // Percent and thousands only move the point and leave the digits exact: 0.125 in "0.0%" goes
  // from scale 0 to 2 and reads "12.5%". Zero is skipped because it must keep scale 0.
  if (!d.digits.empty()) d.scale += (shape.percent ? 2 : 0) - 3 * shape.thousandsScale;
  RoundToDecimals(d, shape.maxDecimals);
  std::string integer = IntegerDigits(d);
  // Padding comes before grouping so that the added zeros are grouped too: 12 in "0,000" gives
  // "0,012".
  if (static_cast<int>(integer.size()) < shape.minInteger) {
    integer.insert(0, static_cast<std::size_t>(shape.minInteger) - integer.size(), '0');
  }
  if (shape.grouped) integer = Grouped(integer, culture.GroupSeparator());
  std::string fraction = FractionDigits(d);
  if (static_cast<int>(fraction.size()) < shape.minDecimals)
    fraction.resize(static_cast<std::size_t>(shape.minDecimals), '0');

  std::string out = Sign(d, culture);
  bool afterPoint = false;
  bool integerWritten = false;
  std::size_t fractionIndex = 0;
  Tokenize(format, [&](char kind, std::string_view text) {
    if (kind == '.' && !afterPoint) {
      afterPoint = true;
      // A pattern without an integer placeholder, such as ".0", still shows the integer digits
      // here, so 12.5 does not lose its 12.
      if (!integerWritten) out += integer;
      integerWritten = true;
      // With no decimals left the separator goes as well: 5 in "0.##" is "5".
      if (!fraction.empty()) out += culture.DecimalSeparator();
    } else if (kind == '0' || kind == '#') {
      if (!afterPoint && !integerWritten) {
        // The first placeholder writes the whole integer part and later ones add nothing, so a
        // short pattern such as "0" does not cut 1234.
        out += integer;
        integerWritten = true;
      } else if (afterPoint && fractionIndex < fraction.size()) {
        // One digit per placeholder. The rounding to maxDecimals above ensures that the fraction
        // never has more digits than there are placeholders.
        out += fraction[fractionIndex++];
      }
    } else if (kind == ',') {
      // grouping or scaling, already applied
    } else if (kind == '%') {
      out += '%';
    } else {
      out += text;
    }
  });
  return out;
}

template <class F>
std::string FormatFloating(F value, std::string_view format, const Culture& culture, int fixedDigits, int shortestMax) {
  // NaN and infinity have to leave before DigitsOf, since to_chars writes them as words that
  // FromScientific cannot take apart.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : culture.NegativeSign() + "Infinity";
  std::optional<Standard> standard = ParseStandard(format);
  if (!standard) return Custom(DigitsOf(value, fixedDigits), format, culture);
  switch (std::toupper(static_cast<unsigned char>(standard->letter))) {
    case 'G':
      if (standard->precision.value_or(0) > 0) {
        // The precision is both the number of digits and the limit for the fixed layout: 1234 in
        // "G2" has scale 4, past 2, and reads "1.2E+03".
        return General(DigitsOf(value, *standard->precision), *standard->precision, culture);
      }
      [[fallthrough]];
    case 'R': {
      Digits d = DigitsOf(value, 0);
      // The limit grows with the digits the value really needs: 1234567890123456 as a double has
      // 16 and stays fixed, while 1e15 has one digit at scale 16 and reads "1E+15".
      return General(d, std::max(static_cast<int>(d.digits.size()), shortestMax), culture);
    }
    // Going through fixedDigits first removes the binary tail: the double 1.005 lies just below
    // that value, but its 15 digits are 1.005 exactly, so "F2" gives "1.01".
    case 'F': return Fixed(DigitsOf(value, fixedDigits), standard->precision.value_or(2), false, culture);
    case 'N': return Fixed(DigitsOf(value, fixedDigits), standard->precision.value_or(2), true, culture);
    default: throw FormatError("Format specifier was invalid: " + std::string(format));
  }
}

}  // namespace

std::string FormatInteger(int64_t value, std::string_view format, const Culture& culture) {
  std::optional<Standard> standard = ParseStandard(format);
  if (!standard) return Custom(DigitsOf(value), format, culture);
  Digits d = DigitsOf(value);
  switch (std::toupper(static_cast<unsigned char>(standard->letter))) {
    case 'G':
    case 'R':
    case 'D': {
      std::string integer = IntegerDigits(d);
      // The width is at least 1 because zero has no integer digits and must still print "0". Only
      // 'D' can widen it, and the sign is not counted: -5 in "D3" is "-005".
      auto width = static_cast<std::size_t>(
          std::max(standard->letter == 'D' || standard->letter == 'd' ? standard->precision.value_or(1) : 1, 1));
      if (integer.size() < width) integer.insert(0, width - integer.size(), '0');
      return Sign(d, culture) + integer;
    }
    case 'F': return Fixed(d, standard->precision.value_or(2), false, culture);
    case 'N': return Fixed(d, standard->precision.value_or(2), true, culture);
    default: throw FormatError("Format specifier was invalid: " + std::string(format));
  }
}

std::string Format(float value, std::string_view format, const Culture& culture) {
  return FormatFloating(value, format, culture, kFloatDigits, kFloatShortestMax);
}

std::string Format(double value, std::string_view format, const Culture& culture) {
  return FormatFloating(value, format, culture, kDoubleDigits, kDoubleShortestMax);
}

std::string ToString(float value) { return Format(value, {}, Culture::Invariant()); }
std::string ToString(double value) { return Format(value, {}, Culture::Invariant()); }

}  // namespace engine::NumberFormat
