// SystemLanguage: the languages the engine names ("English", "Vietnamese", ...), their name
// table, and the device language read from the locale.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace engine {

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Hindi,
  Unknown,
};

std::string_view LanguageName(SystemLanguage language);                 // the member name
std::optional<SystemLanguage> LanguageFromName(std::string_view name);  // exact member name
std::span<const SystemLanguage> AllLanguages();                         // in declaration order

// The language of a locale name such as "vi_VN.UTF-8" or "pt-BR"; Unknown when not recognised.
SystemLanguage LanguageFromLocale(std::string_view locale);
// The device language: LC_ALL, else LC_MESSAGES, else LANG (empty values skipped); English when
// the locale names no known language.
SystemLanguage DeviceLanguage();

}  // namespace engine
