// CaptitalizeString: upper-cases the first character of a text, or of every word separated by
// single blanks (runs of blanks are kept), by the current culture's rules.
#pragma once

#include <string>
#include <string_view>

class CaptitalizeString {
 public:
  static std::string CapitalizeFirstLetter(std::string_view text);
  static std::string CapitalizeEachWord(std::string_view text);
};
