// UTF-16 views of UTF-8 text: the game counts and cuts characters in UTF-16 code units.
// Converted here, without ICU, as ICU converts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf16 {

// Number of UTF-16 code units of a UTF-8 text (a character outside the BMP counts 2;
// an ill-formed sequence counts 1, as its replacement character would).
std::size_t Length(std::string_view utf8);

// The units [start, start + length) as UTF-8, clamped to the text; a surrogate pair cut in
// half becomes U+FFFD.
std::string Substring(std::string_view utf8, std::size_t start, std::size_t length = std::string_view::npos);

bool IsAscii(std::string_view utf8);             // every byte below 0x80
void AppendUtf8(std::string& out, char32_t cp);  // one code point's UTF-8 bytes

std::u16string Encode(std::string_view utf8);   // UTF-8 to UTF-16 (ill-formed bytes become U+FFFD)
std::string Decode(std::u16string_view utf16);  // UTF-16 to UTF-8 (lone surrogates become U+FFFD)

}  // namespace engine::Utf16
