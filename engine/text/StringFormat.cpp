/*
 * Builds a text by copying a pattern and putting arguments in place of its braced items.
 * StringFormatWith walks the pattern with one index, which ParseItem moves past each item; the
 * argument then formats itself and Pad widens the result. An Item's format is a view into the
 * pattern, so it is usable only while the pattern lives. A malformed item throws, and the text
 * built so far is lost.
 */
#include "engine/text/StringFormat.h"

#include <cctype>
#include <cstdlib>

#include "engine/text/FormatError.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf16.h"

namespace engine {
namespace {

[[noreturn]] void Malformed(std::string_view format) {
  throw FormatError("Input string was not in a correct format: \"" + std::string(format) + "\"");
}

// Reads a run of decimal digits at `i`; -1 when there is none.
int ReadNumber(std::string_view text, std::size_t& i) {
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
  int value = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    value = value * 10 + (text[i++] - '0');
    // Stops long before `value` could overflow an int; ParseItem turns the -1 into a FormatError.
    if (value > 1000000) return -1;
  }
  return value;
}

void SkipSpaces(std::string_view text, std::size_t& i) {
  while (i < text.size() && text[i] == ' ') ++i;
}

struct Item {
  std::size_t index;
  int width;  // negative pads on the right
  std::string_view format;
};

// Parses "{index[,width][:format]}" starting after the '{'; leaves `i` after the '}'.
Item ParseItem(std::string_view format, std::size_t& i) {
  Item item{};
  int index = ReadNumber(format, i);
  if (index < 0) Malformed(format);
  item.index = static_cast<std::size_t>(index);
  SkipSpaces(format, i);
  if (i < format.size() && format[i] == ',') {
    ++i;
    SkipSpaces(format, i);
    bool left = i < format.size() && format[i] == '-';
    if (left) ++i;
    int width = ReadNumber(format, i);
    if (width < 0) Malformed(format);
    item.width = left ? -width : width;
    SkipSpaces(format, i);
  }
  if (i < format.size() && format[i] == ':') {
    // The first '}' ends the format, so it cannot contain one, not even in quotes. Spaces after
    // the ':' belong to the format.
    std::size_t end = format.find('}', i);
    if (end == std::string_view::npos) Malformed(format);
    item.format = format.substr(i + 1, end - i - 1);
    i = end;
  }
  if (i >= format.size() || format[i] != '}') Malformed(format);
  ++i;
  return item;
}

std::string Pad(std::string text, int width) {
  if (width == 0) return text;
  // The width is compared with Utf16::Length and not with the byte count. A text that is already
  // wide enough is never cut; "ab" at width 5 gets three spaces in front, at -5 three behind.
  auto size = static_cast<int>(Utf16::Length(text));
  if (std::abs(width) <= size) return text;
  std::string padding(static_cast<std::size_t>(std::abs(width) - size), ' ');
  return width > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatArg::Format(std::string_view format, const Culture& culture) const {
  return std::visit(
      [&](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>) {
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else {
          // An int64_t selects the integral template and so FormatInteger; float and double have
          // overloads of their own.
          return NumberFormat::Format(v, format, culture);
        }
      },
      value_);
}

std::string StringFormatWith(const Culture& culture, std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    char c = format[i];
    bool doubled = i + 1 < format.size() && format[i + 1] == c;
    // Tested before a single brace, so that "{{0}}" gives the literal "{0}" and is not read as an
    // item.
    if ((c == '{' || c == '}') && doubled) {
      out += c;
      i += 2;
    } else if (c == '{') {
      ++i;
      Item item = ParseItem(format, i);
      if (item.index >= args.size()) {
        throw FormatError("Index (zero based) must be less than the size of the argument list: \"" +
                          std::string(format) + "\"");
      }
      out += Pad(args.begin()[item.index].Format(item.format, culture), item.width);
    } else if (c == '}') {
      Malformed(format);
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace engine
