// DateTime's invariant texts: custom and standard patterns, and exact and lenient parsing.
#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/core/WorkCounters.h"
#include "engine/text/DateTime.h"
#include "engine/text/FormatError.h"

namespace engine {
namespace {

// Indexed by month minus one, both when formatting and when parsing.
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Sunday comes first to match the DayOfWeek enum. Its value indexes this table when formatting,
// and Build compares it with the index that parsing found.
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

// The custom pattern of a one-letter standard format; empty when the letter names none.
std::string_view StandardPattern(char letter) {
  switch (letter) {
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'M':
    case 'm': return "MMMM dd";
    case 'Y':
    case 'y': return "yyyy MMMM";
    default: return {};
  }
}

// A single character names a standard format, so a custom pattern of one letter has to be written
// with a percent sign, as "%d". A longer format is returned as a view of the caller's text, which
// must outlive the tokens cut from it.
std::string_view PatternOf(std::string_view format) {
  if (format.empty()) return StandardPattern('G');
  if (format.size() > 1) return format;
  std::string_view pattern = StandardPattern(format[0]);
  if (pattern.empty()) throw FormatError("Input string was not in a correct format: \"" + std::string(format) + "\"");
  return pattern;
}

// One token of a pattern: a run of one pattern letter, or literal text.
struct Token {
  char letter;  // 0 for a literal
  int count;
  std::string_view literal;
};

bool IsPatternLetter(char c) { return std::string_view("dMyhHmsfFtKz").find(c) != std::string_view::npos; }

// Formatting and parsing both split patterns here, so they agree on what a pattern means.
// "yyyy-MM" visits four y, the literal "-", then two M. Tokens are visited as they are found, so
// those before an unclosed quote have already been seen when it throws.
template <class Visit>
void Tokenize(std::string_view pattern, Visit visit) {
  for (std::size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    if (c == '\'' || c == '"') {
      // A quoted run ends at the next quote of the same kind, so double quotes can enclose an
      // apostrophe. Pattern letters inside are plain text.
      std::size_t end = pattern.find(c, i + 1);
      if (end == std::string_view::npos)
        throw FormatError("Cannot find a matching quote character in \"" + std::string(pattern) + "\"");
      visit(Token{0, 0, pattern.substr(i + 1, end - i - 1)});
      i = end + 1;
    } else if (c == '\\' && i + 1 < pattern.size()) {
      visit(Token{0, 0, pattern.substr(i + 1, 1)});
      i += 2;
    } else if (c == '%' && i + 1 < pattern.size() && IsPatternLetter(pattern[i + 1])) {
      // The percent sign makes a token of just one letter, whatever follows: "%dd" is two separate
      // d tokens.
      visit(Token{pattern[i + 1], 1, {}});
      i += 2;
    } else if (IsPatternLetter(c)) {
      std::size_t end = i;
      while (end < pattern.size() && pattern[end] == c) ++end;
      visit(Token{c, static_cast<int>(end - i), {}});
      i = end;
    } else {
      // Unquoted text goes out one character at a time. TryParseExact relies on this to see the
      // "." before an F run as a token of its own. A trailing backslash also ends up here as
      // itself.
      visit(Token{0, 0, pattern.substr(i, 1)});
      ++i;
    }
  }
}

std::string Offset(TimeSpan offset, int count) {
  // The sign is taken before the magnitude, so that hours and minutes print without signs of their
  // own: minus three and a half hours is "-03:30".
  char sign = offset.Ticks() < 0 ? '-' : '+';
  TimeSpan magnitude = offset.Duration();
  int hours = magnitude.Days() * 24 + magnitude.Hours();
  if (count == 1) return fmt::format("{}{}", sign, hours);
  if (count == 2) return fmt::format("{}{:02}", sign, hours);
  return fmt::format("{}{:02}:{:02}", sign, hours, magnitude.Minutes());
}

// Returns the text of one token for the caller to append. It also gets the text written so far,
// because an F run with no digits left takes back the point before it.
std::string FormatToken(const DateTime& value, const Token& token, std::string& out) {
  int n = token.count;
  switch (token.letter) {
    case 'd':
      // Nine is the length of the longest day and month names, so a substring of 9 is the whole
      // name.
      if (n >= 3) return std::string(kDays[static_cast<std::size_t>(value.DayOfWeek())].substr(0, n == 3 ? 3 : 9));
      return fmt::format("{:0{}}", value.Day(), n);
    case 'M':
      if (n >= 3) return std::string(kMonths[static_cast<std::size_t>(value.Month() - 1)].substr(0, n == 3 ? 3 : 9));
      return fmt::format("{:0{}}", value.Month(), n);
    case 'y': return n <= 2 ? fmt::format("{:0{}}", value.Year() % 100, n) : fmt::format("{:0{}}", value.Year(), n);
    case 'H': return fmt::format("{:0{}}", value.Hour(), std::min(n, 2));
    // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1
    // = 1.
    case 'h': return fmt::format("{:0{}}", (value.Hour() + 11) % 12 + 1, std::min(n, 2));
    case 'm': return fmt::format("{:0{}}", value.Minute(), std::min(n, 2));
    case 's': return fmt::format("{:0{}}", value.Second(), std::min(n, 2));
    case 'f':
    case 'F': {
      if (n > 7) throw FormatError("Input string was not in a correct format: too many fraction digits");
      // A second has ten million ticks, so seven padded digits are the whole fraction. Shorter
      // runs cut it off without rounding: 1,239,999 ticks as "fff" is "123".
      std::string digits =
          fmt::format("{:07}", value.Ticks() % TimeSpan::TicksPerSecond).substr(0, static_cast<std::size_t>(n));
      if (token.letter == 'F') {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
      }
      return digits;
    }
    case 't': return std::string(value.Hour() < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2);
    case 'K':
      if (value.Kind() == DateTimeKind::Utc) return "Z";
      return value.Kind() == DateTimeKind::Local ? Offset(value.UtcOffset(), 3) : "";
    case 'z': return Offset(value.UtcOffset(), n);
    default: return std::string(token.literal);
  }
}

// Reading state of an exact parse.
struct Parsed {
  // -1 marks a part that the text did not give, which Build fills in. The time parts need no mark
  // because a missing one means zero.
  int year = -1, month = -1, day = -1;
  int hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;  // ticks
  int pm = -1;           // -1 none, 0 AM, 1 PM
  bool twelveHour = false;
  int dayOfWeek = -1;
  bool hasZone = false;
  bool zoneIsZ = false;
  int64_t offsetTicks = 0;
};

// A cursor over the caller's text, which it does not copy. Literal and Name move only when they
// match, but Digits keeps what it consumed even when it returns false. That does no harm because a
// failed token ends the whole parse.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ == text_.size(); }
  // The zero returned at the end is no digit, sign or letter, so callers can test the result
  // without checking AtEnd first.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  // Reads between `min` and `max` digits.
  bool Digits(int min, int max, int& value) {
    int count = 0;
    value = 0;
    while (count < max && !AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = value * 10 + (text_[pos_++] - '0');
      ++count;
    }
    return count >= min;
  }

  bool Literal(std::string_view s) {
    // substr shortens itself at the end of the text, so too little remaining text is simply a
    // mismatch.
    if (text_.substr(pos_, s.size()) != s) return false;
    pos_ += s.size();
    return true;
  }

  // Matches one of the names (full or their first three letters), ignoring case.
  template <std::size_t N>
  bool Name(const std::array<std::string_view, N>& names, bool abbreviated, int& index) {
    for (std::size_t i = 0; i < N; ++i) {
      std::string_view name = abbreviated ? names[i].substr(0, 3) : names[i];
      if (MatchesIgnoringCase(name)) {
        pos_ += name.size();
        index = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }

 private:
  bool MatchesIgnoringCase(std::string_view name) const {
    if (text_.size() - pos_ < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(text_[pos_ + i])) !=
          std::tolower(static_cast<unsigned char>(name[i]))) {
        return false;
      }
    }
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// One z takes one or two hour digits, two take exactly two, and longer runs also require a colon
// and minutes. "-05:30" is stored as -198,000,000,000 ticks.
bool ReadOffset(Reader& in, int count, Parsed& p) {
  char sign = in.Peek();
  if (sign != '+' && sign != '-') return false;
  in.Literal(std::string_view(&sign, 1));
  int hours = 0;
  int minutes = 0;
  if (!in.Digits(count == 1 ? 1 : 2, 2, hours) || hours > 14) return false;
  if (count >= 3 && (!in.Literal(":") || !in.Digits(2, 2, minutes) || minutes > 59)) return false;
  p.hasZone = true;
  p.offsetTicks = (sign == '-' ? -1 : 1) * (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
  return true;
}

// Matches one token at the cursor and records its value. Ranges are mostly left to Build, since a
// day's limit depends on the month and year. A part that occurs twice keeps the later value.
bool ReadToken(Reader& in, const Token& t, Parsed& p) {
  int n = t.count;
  int v = 0;
  switch (t.letter) {
    case 'd':
      if (n >= 3) return in.Name(kDays, n == 3, p.dayOfWeek);
      // A single letter accepts one or two digits, so "M/d" reads both "1/5" and "01/05", while a
      // doubled letter insists on two.
      return in.Digits(n == 1 ? 1 : 2, 2, p.day);
    case 'M':
      if (n >= 3 && in.Name(kMonths, n == 3, v)) {
        p.month = v + 1;
        return true;
      }
      return n < 3 && in.Digits(n == 1 ? 1 : 2, 2, p.month);
    case 'y':
      if (n >= 3) return in.Digits(n, n, p.year);
      if (!in.Digits(n, 2, v)) return false;
      p.year = v < 50 ? 2000 + v : 1900 + v;  // two-digit years up to 2049
      return true;
    case 'H': return in.Digits(n == 1 ? 1 : 2, 2, p.hour);
    case 'h': p.twelveHour = true; return in.Digits(n == 1 ? 1 : 2, 2, p.hour);
    case 'm': return in.Digits(n == 1 ? 1 : 2, 2, p.minute);
    case 's': return in.Digits(n == 1 ? 1 : 2, 2, p.second);
    case 'f':
    case 'F': {
      int64_t ticks = 0;
      int count = 0;
      while (count < n && std::isdigit(static_cast<unsigned char>(in.Peek()))) {
        in.Digits(1, 1, v);
        ticks = ticks * 10 + v;
        ++count;
      }
      // A run of f needs all its digits; a run of F takes as many as there are, even none.
      if (t.letter == 'f' && count != n) return false;
      // Padding to seven places turns digits into ticks: "5" becomes 5,000,000, half a second.
      for (int i = count; i < 7; ++i) ticks *= 10;
      p.fraction = ticks;
      return true;
    }
    case 't': {
      char c = static_cast<char>(std::toupper(static_cast<unsigned char>(in.Peek())));
      if (c != 'A' && c != 'P') return false;
      std::string_view full = c == 'A' ? "AM" : "PM";
      std::string_view lower = c == 'A' ? "am" : "pm";
      // Both letters must share one case, so "PM" and "pm" match but "Pm" does not.
      if (!(in.Literal(full.substr(0, n == 1 ? 1 : 2)) || in.Literal(lower.substr(0, n == 1 ? 1 : 2)))) return false;
      p.pm = c == 'P' ? 1 : 0;
      return true;
    }
    case 'K':
      if (in.Literal("Z")) {
        p.hasZone = p.zoneIsZ = true;
        return true;
      }
      // With neither Z nor a sign, K matches nothing and still succeeds. hasZone stays false, and
      // the styles then decide the kind in Build.
      return in.Peek() != '+' && in.Peek() != '-' ? true : ReadOffset(in, 3, p);
    case 'z': return ReadOffset(in, n, p);
    default: return in.Literal(t.literal);
  }
}

// Builds the instant from the parts read; nothing when they describe no valid date.
std::optional<DateTime> Build(Parsed p, DateTimeStyles styles) {
  if (p.twelveHour) {
    if (p.hour < 1 || p.hour > 12) return std::nullopt;
    // The remainder turns 12 into 0 before the afternoon is added, so 12 AM is 0 and 12 PM is 12.
    // Without a marker the hour counts as morning.
    p.hour = p.hour % 12 + (p.pm == 1 ? 12 : 0);
  } else if (p.pm == 1 && p.hour < 12) {
    p.hour += 12;
  }
  // A text with only a time falls on the clock's current local day. If just some date parts are
  // missing, the year is the current one and the month and day are 1, so "MMMM dd" means this
  // year.
  if (p.year < 0 && p.month < 0 && p.day < 0) {
    DateTime today = DateTime::Today();
    p.year = today.Year();
    p.month = today.Month();
    p.day = today.Day();
  }
  if (p.year < 0) p.year = DateTime::Now().Year();
  if (p.month < 0) p.month = 1;
  if (p.day < 0) p.day = 1;
  // Checking here lets a date such as February 30 return nothing instead of throwing from the
  // constructor. The time parts need no lower bound, since Digits reads no sign.
  if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 ||
      p.day > DateTime::DaysInMonth(p.year, p.month) || p.hour > 23 || p.minute > 59 || p.second > 59) {
    return std::nullopt;
  }
  DateTime value(p.year, p.month, p.day, p.hour, p.minute, p.second);
  value = value.AddTicks(p.fraction);
  // A weekday in the text has to agree with the date; it never picks one.
  if (p.dayOfWeek >= 0 && static_cast<int>(value.DayOfWeek()) != p.dayOfWeek) return std::nullopt;

  if (!p.hasZone) {
    if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
      // Treated as if the text had ended in Z, with a zero offset, so it follows the zone path
      // below. This style wins when AssumeLocal is also set.
      p.hasZone = p.zoneIsZ = true;
    } else {
      DateTimeKind kind =
          HasStyle(styles, DateTimeStyles::AssumeLocal) ? DateTimeKind::Local : DateTimeKind::Unspecified;
      DateTime result = DateTime::SpecifyKind(value, kind);
      return HasStyle(styles, DateTimeStyles::AdjustToUniversal) && kind == DateTimeKind::Local
                 ? result.ToUniversalTime()
                 : result;
    }
  }
  // The offset is subtracted to reach UTC: 10:00 at +07:00 is 03:00. Near the ends of the calendar
  // this can leave the valid range, so it is tested before a DateTime is made.
  int64_t utcTicks = value.Ticks() - p.offsetTicks;
  if (utcTicks < 0 || utcTicks > DateTime::MaxTicks) return std::nullopt;
  DateTime utc(utcTicks, DateTimeKind::Utc);
  if (HasStyle(styles, DateTimeStyles::AdjustToUniversal)) return utc;
  if (HasStyle(styles, DateTimeStyles::RoundtripKind) && p.zoneIsZ) return utc;
  // The result is in the clock's zone, not at the offset written in the text; the instant is the
  // same.
  return utc.ToLocalTime();
}

}  // namespace

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
  std::string out;
  Tokenize(PatternOf(format), [&](const Token& token) { out += FormatToken(*this, token, out); });
  return out;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format, DateTimeStyles styles) {
  // Counts one per pattern tried, so a single TryParse can add up to eight.
  WorkCounters::CountDateParse();
  // Standard exceptions from a malformed pattern or an impossible value end as an empty result.
  try {
    std::vector<Token> tokens;
    Tokenize(PatternOf(format), [&](const Token& token) { tokens.push_back(token); });
    Reader in(text);
    Parsed parts;
    bool ok = true;
    for (std::size_t i = 0; ok && i < tokens.size(); ++i) {
      // In ".FFF" the point goes missing together with the digits.
      bool optionalPoint =
          tokens[i].letter == 0 && tokens[i].literal == "." && i + 1 < tokens.size() && tokens[i + 1].letter == 'F';
      if (optionalPoint && in.Peek() != '.') {
        // This step and the loop's own skip both the point and the F run. "10:00:05Z" against
        // "HH:mm:ss.FFFFFFFK" goes straight from the seconds to K.
        ++i;
        continue;
      }
      ok = ReadToken(in, tokens[i], parts);
    }
    if (!ok || !in.AtEnd()) return std::nullopt;
    return Build(parts, styles);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::initializer_list<std::string_view> formats,
                                                DateTimeStyles styles) {
  // The first pattern that fits wins, so the order matters when a text could fit several.
  for (std::string_view format : formats) {
    if (auto value = TryParseExact(text, format, styles)) return value;
  }
  return std::nullopt;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, DateTimeStyles styles) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // Each pattern must use up the whole text, so similar ones do not shadow each other. "1/5/2026
  // 3:00:00 PM" fails "H:mm:ss" because " PM" is left over, and then matches the pattern with tt.
  return TryParseExact(text,
                       {"yyyy-MM-dd'T'HH:mm:ss.FFFFFFFK", "yyyy-MM-dd'T'HH:mmK", "yyyy-MM-dd HH:mm:ss.FFFFFFFK",
                        "yyyy-MM-dd", "M/d/yyyy H:mm:ss", "M/d/yyyy h:mm:ss tt", "M/d/yyyy H:mm", "M/d/yyyy"},
                       styles);
}

}  // namespace engine
