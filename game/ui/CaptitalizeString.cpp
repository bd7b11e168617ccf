/*
 * Capitalizes words by cutting the text at each blank and passing every piece to
 * CapitalizeFirstLetter.
 */
#include "game/ui/CaptitalizeString.h"

#include "engine/text/TextCase.h"

std::string CaptitalizeString::CapitalizeFirstLetter(std::string_view text) {
  if (text.empty()) return std::string(text);
  return engine::TextCase::CapitalizeFirst(text);
}

std::string CaptitalizeString::CapitalizeEachWord(std::string_view text) {
  if (text.empty()) return std::string(text);
  std::string out;
  std::size_t start = 0;
  // Two blanks in a row yield an empty word between them, which adds nothing: "a  b" becomes "A",
  // blank, empty, blank, "B".
  while (true) {
    std::size_t blank = text.find(' ', start);
    std::string_view word =
        text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
    out += CapitalizeFirstLetter(word);
    if (blank == std::string_view::npos) break;
    out += ' ';
    start = blank + 1;
  }
  return out;
}
