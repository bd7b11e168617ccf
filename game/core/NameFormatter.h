// NameFormatter: case styles for names, and display names made from asset names.
#pragma once

#include <string>
#include <vector>

class NameFormatter {
 public:
  enum class FormatType {
    Original = 0,
    CamelCase = 1,
    PascalCase = 2,
    SnakeCase = 3,
    KebabCase = 4,
    UpperSnakeCase = 5
  };
  static const std::vector<char>& WordSeparators();  // space . - _ ,

  static std::vector<std::string> SplitWords(const std::string& input);
  static std::string FormatName(const std::string& input, FormatType formatType, const std::string& prefix = "",
                                const std::string& suffix = "");
  static std::string AddPrefixSuffix(const std::string& input, const std::string& prefix, const std::string& suffix) {
    return prefix + input + suffix;
  }
  // "jelly_water-1" -> "Jelly water 1": separators become spaces, trimmed, first letter upper-cased.
  static std::string FormatToName(const std::string& input);
};
