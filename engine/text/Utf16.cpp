/*
 * Converts between UTF-8 and UTF-16 by hand, replacing what is ill-formed instead of failing.
 * Length and Substring measure text by converting it to UTF-16 first, and Substring converts the
 * cut piece back. Both directions meet in AppendUtf8, which writes the bytes of one code point. No
 * state is kept between calls.
 */
#include "engine/text/Utf16.h"

#include <algorithm>
#include <cstdint>

namespace engine::Utf16 {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Each maximal ill-formed part (a lead byte and the continuation bytes that may follow it, as
// far as they go) becomes one U+FFFD, as ICU converts.
std::u16string FromUtf8(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: sequences of one to three bytes give one unit, four bytes give two, and
  // an ill-formed part gives one.
  out.reserve(utf8.size());
  const std::size_t n = utf8.size();
  std::size_t i = 0;
  while (i < n) {
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    // The sequence's length and the range of its second byte, which excludes overlong forms,
    // surrogates and code points above U+10FFFF.
    std::size_t length = 0;
    // Length stays 0 for bytes that cannot lead: stray continuation bytes, C0 and C1 (overlong)
    // and F5 upward.
    unsigned char low = 0x80, high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      length = 3;
      // E0 80 would encode a value below 0x800, which belongs in two bytes; ED A0 would begin the
      // surrogates at 0xD800.
      if (b0 == 0xE0) low = 0xA0;
      if (b0 == 0xED) high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      length = 4;
      // F0 80 would encode a value below 0x10000; F4 90 would encode 0x110000.
      if (b0 == 0xF0) low = 0x90;
      if (b0 == 0xF4) high = 0x8F;
    }
    if (length == 0) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for lengths 2, 3 and 4.
    std::uint32_t cp = b0 & (0xFF >> (length + 1));
    std::size_t k = 1;
    for (; k < length && i + k < n; ++k) {
      const auto b = static_cast<unsigned char>(utf8[i + k]);
      if (k == 1 ? (b < low || b > high) : !IsContinuation(b)) break;
      cp = (cp << 6) | (b & 0x3F);
    }
    // Skips only the accepted bytes, so the one that broke the sequence is read again as a new
    // start: E2 82 41 gives one U+FFFD, then "A".
    i += k;
    if (k < length) {
      out.push_back(kReplacement);
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // The remaining 20 bits are split in two: U+1F600 leaves 0xF600, giving D83D and DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
  }
  return out;
}

// A surrogate without its other half becomes U+FFFD.
std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t u = utf16[i];
    if (u < 0xD800 || u > 0xDFFF) {
      AppendUtf8(out, u);
    } else if (u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((static_cast<std::uint32_t>(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      // The low half has been used; without this step it would be read again as a lone surrogate.
      ++i;
    } else {
      AppendUtf8(out, kReplacement);
    }
  }
  return out;
}

}  // namespace

bool IsAscii(std::string_view utf8) {
  // The cast matters where char is signed, since bytes from 0x80 up would be negative and pass.
  // Empty text counts as ASCII.
  return std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Does not check cp: surrogates and values above U+10FFFF must be kept out by the caller. For
// example, U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::size_t Length(std::string_view utf8) {
  // ASCII has one unit per byte, so the conversion can be skipped.
  if (IsAscii(utf8)) return utf8.size();
  return FromUtf8(utf8).size();
}

std::string Substring(std::string_view utf8, std::size_t start, std::size_t length) {
  const std::u16string s = FromUtf8(utf8);
  // Start is clamped first so that the subtraction below cannot wrap; a start past the end gives
  // an empty string, and npos as length takes the rest.
  start = std::min(start, s.size());
  length = std::min(length, s.size() - start);
  return ToUtf8(std::u16string_view(s).substr(start, length));
}

std::u16string Encode(std::string_view utf8) { return FromUtf8(utf8); }

std::string Decode(std::u16string_view utf16) { return ToUtf8(utf16); }

}  // namespace engine::Utf16
