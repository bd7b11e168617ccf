/*
 * Breaks names into words at a fixed set of separators and puts them together again in a chosen
 * case style, or makes a display text from them. FormatName works on the split words, while
 * FormatToName edits a copy of the text character by character.
 */
#include "game/core/NameFormatter.h"

#include <algorithm>

#include "engine/text/TextCase.h"
#include "engine/text/Utf16.h"

namespace {
// Upper-cases the first character and lower-cases the rest (culture rules).
std::string Title(const std::string& word) {
  return engine::TextCase::CapitalizeFirst(engine::TextCase::ToLower(word));
}
std::string Join(const std::vector<std::string>& words, const std::string& sep) {
  std::string out;
  // The separator goes in front of every word but the first, so an empty list gives an empty text.
  for (size_t i = 0; i < words.size(); ++i) out += (i ? sep : "") + words[i];
  return out;
}
}  // namespace

const std::vector<char>& NameFormatter::WordSeparators() {
  static const std::vector<char> separators{' ', '.', '-', '_', ','};
  return separators;
}

// Separators in a row or at either end produce no empty words: "_a--b." gives "a" and "b". A
// capital letter does not start a word, so "jellyWater" stays whole.
std::vector<std::string> NameFormatter::SplitWords(const std::string& input) {
  std::vector<std::string> words;
  std::string cur;
  const auto& seps = WordSeparators();
  // Testing single bytes cannot cut a UTF-8 character, because the separators are ASCII and the
  // bytes of a multi-byte character are not.
  for (char c : input) {
    if (std::find(seps.begin(), seps.end(), c) != seps.end()) {
      if (!cur.empty()) words.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) words.push_back(cur);
  return words;
}

// "milk-tea cup" becomes milkTeaCup, MilkTeaCup, milk_tea_cup, milk-tea-cup or MILK_TEA_CUP.
// Prefix and suffix are added unchanged.
std::string NameFormatter::FormatName(const std::string& input, FormatType formatType, const std::string& prefix,
                                      const std::string& suffix) {
  auto words = SplitWords(input);
  std::string result;
  switch (formatType) {
    case FormatType::CamelCase:
      for (size_t i = 0; i < words.size(); ++i)
        result += i == 0 ? engine::TextCase::ToLower(words[i]) : Title(words[i]);
      break;
    case FormatType::PascalCase:
      for (const auto& w : words) result += Title(w);
      break;
    case FormatType::SnakeCase:
    case FormatType::KebabCase:
    case FormatType::UpperSnakeCase: {
      for (auto& w : words)
        w = formatType == FormatType::UpperSnakeCase ? engine::TextCase::ToUpper(w) : engine::TextCase::ToLower(w);
      result = Join(words, formatType == FormatType::KebabCase ? "-" : "_");
      break;
    }
    // Original ends up here: letters keep their case, but "a__b" becomes "a b".
    default: result = Join(words, " "); break;
  }
  return prefix + result + suffix;
}

std::string NameFormatter::FormatToName(const std::string& input) {
  if (input.empty()) return "";
  std::string text = input;
  // Each separator is replaced one for one, so "a--b" keeps two spaces inside, unlike in
  // FormatName.
  for (char& c : text)
    if (c == '.' || c == ',' || c == '-' || c == '_') c = ' ';
  auto first = text.find_first_not_of(" \t\r\n\v\f");
  // A text made only of separators and white space has nothing left to show.
  if (first == std::string::npos) return "";
  auto last = text.find_last_not_of(" \t\r\n\v\f");
  return engine::TextCase::CapitalizeFirst(text.substr(first, last - first + 1));
}
