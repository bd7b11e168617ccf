#include "engine/text/Utf16.h"

#include <algorithm>

#include "engine/text/IcuApi.h"

namespace engine::Utf16 {
namespace {

// Without ICU (a broken installation, logged once) each byte counts as one unit.
std::u16string FromUtf8(std::string_view utf8) {
  if (text::IcuLibrary().Load()) return text::IcuFromUtf8(utf8);
  return std::u16string(utf8.begin(), utf8.end());
}

std::string ToUtf8(std::u16string_view utf16) {
  if (text::IcuLibrary().Load()) return text::IcuToUtf8(utf16);
  std::string out;
  for (char16_t unit : utf16) out.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
  return out;
}

}  // namespace

// ASCII text (most of what the game pads and counts) is its own length; only other text opens ICU.
std::size_t Length(std::string_view utf8) {
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return utf8.size();
  return FromUtf8(utf8).size();
}

std::string Substring(std::string_view utf8, std::size_t start, std::size_t length) {
  const std::u16string s = FromUtf8(utf8);
  start = std::min(start, s.size());
  length = std::min(length, s.size() - start);
  return ToUtf8(std::u16string_view(s).substr(start, length));
}

std::u16string Encode(std::string_view utf8) { return FromUtf8(utf8); }

std::string Decode(std::u16string_view utf16) { return ToUtf8(utf16); }

}  // namespace engine::Utf16
