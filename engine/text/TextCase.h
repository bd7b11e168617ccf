// Culture-aware case changes. Each character maps to one character (simple case mapping with the
// culture's tailoring, e.g. Turkish dotted and dotless i), so UTF-16 lengths never change.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine::TextCase {

std::string ToUpper(std::string_view text, const Culture& culture = Culture::Current());
std::string ToLower(std::string_view text, const Culture& culture = Culture::Current());

// Upper-cases the first character only; the rest is unchanged.
std::string CapitalizeFirst(std::string_view text, const Culture& culture = Culture::Current());

// Upper-cases every character that starts a word: a letter, digit, combining mark or connector
// that follows a character that is none of those ("o'neil" -> "O'Neil"); the rest is unchanged.
std::string CapitalizeWords(std::string_view text, const Culture& culture = Culture::Current());

// True for the characters the word rules above treat as word characters.
bool IsWordCharacter(char32_t c);

}  // namespace engine::TextCase
