#include "engine/text/Utf16.h"

#include <unicode/unistr.h>

#include <algorithm>

namespace engine::Utf16 {
namespace {

icu::UnicodeString FromUtf8(std::string_view utf8) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string ToUtf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

}  // namespace

std::size_t Length(std::string_view utf8) { return static_cast<std::size_t>(FromUtf8(utf8).length()); }

std::string Substring(std::string_view utf8, std::size_t start, std::size_t length) {
  icu::UnicodeString s = FromUtf8(utf8);
  auto total = static_cast<std::size_t>(s.length());
  start = std::min(start, total);
  length = std::min(length, total - start);
  return ToUtf8(s.tempSubString(static_cast<int32_t>(start), static_cast<int32_t>(length)));
}

std::u16string Encode(std::string_view utf8) {
  icu::UnicodeString s = FromUtf8(utf8);
  return std::u16string(s.getBuffer(), static_cast<std::size_t>(s.length()));
}

std::string Decode(std::u16string_view utf16) {
  return ToUtf8(icu::UnicodeString(utf16.data(), static_cast<int32_t>(utf16.size())));
}

}  // namespace engine::Utf16
