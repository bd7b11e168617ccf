// Localization: the text table of assets/Localization/ (every "*.csv" there: a key column, then
// one column per language, headed by its SystemLanguage name), the current language and its
// change event. Loaded at first use for the run. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/io/SystemLanguage.h"

namespace engine {

class Localization {
 public:
  // Reads the table again; false (error logged) when there is none.
  static bool Load();
  // The current language's text for a key; the first language's when that cell is empty; the
  // key itself (warning logged once) when the table lacks it.
  static std::string Localize(std::string_view key);
  static bool HasKey(std::string_view key);

  // "English" when the table has it, else its first language, until set.
  static const std::string& CurrentLanguage();
  // False (warning logged) when the table lacks the language; raises LanguageChanged on a change.
  static bool SetCurrentLanguage(std::string_view language);
  static const std::vector<std::string>& Languages();  // in table order
  static bool HasLanguage(std::string_view language);
  static Event<>& LanguageChanged();

  static constexpr std::string_view kFolder = "Localization";
};

}  // namespace engine
