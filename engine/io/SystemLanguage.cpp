#include "engine/io/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/io/AssetIndex.h"

namespace engine {
namespace {

using L = SystemLanguage;

constexpr std::array<std::pair<L, std::string_view>, 44> kNames{{
    {L::Afrikaans, "Afrikaans"},
    {L::Arabic, "Arabic"},
    {L::Basque, "Basque"},
    {L::Belarusian, "Belarusian"},
    {L::Bulgarian, "Bulgarian"},
    {L::Catalan, "Catalan"},
    {L::Chinese, "Chinese"},
    {L::Czech, "Czech"},
    {L::Danish, "Danish"},
    {L::Dutch, "Dutch"},
    {L::English, "English"},
    {L::Estonian, "Estonian"},
    {L::Faroese, "Faroese"},
    {L::Finnish, "Finnish"},
    {L::French, "French"},
    {L::German, "German"},
    {L::Greek, "Greek"},
    {L::Hebrew, "Hebrew"},
    {L::Hungarian, "Hungarian"},
    {L::Icelandic, "Icelandic"},
    {L::Indonesian, "Indonesian"},
    {L::Italian, "Italian"},
    {L::Japanese, "Japanese"},
    {L::Korean, "Korean"},
    {L::Latvian, "Latvian"},
    {L::Lithuanian, "Lithuanian"},
    {L::Norwegian, "Norwegian"},
    {L::Polish, "Polish"},
    {L::Portuguese, "Portuguese"},
    {L::Romanian, "Romanian"},
    {L::Russian, "Russian"},
    {L::SerboCroatian, "SerboCroatian"},
    {L::Slovak, "Slovak"},
    {L::Slovenian, "Slovenian"},
    {L::Spanish, "Spanish"},
    {L::Swedish, "Swedish"},
    {L::Thai, "Thai"},
    {L::Turkish, "Turkish"},
    {L::Ukrainian, "Ukrainian"},
    {L::Vietnamese, "Vietnamese"},
    {L::ChineseSimplified, "ChineseSimplified"},
    {L::ChineseTraditional, "ChineseTraditional"},
    {L::Hindi, "Hindi"},
    {L::Unknown, "Unknown"},
}};

// ISO 639 codes (two letters, and the old or three-letter ones locales still use).
constexpr std::array<std::pair<std::string_view, L>, 47> kCodes{{
    {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},        {"be", L::Belarusian},
    {"bg", L::Bulgarian},     {"ca", L::Catalan},       {"cs", L::Czech},         {"da", L::Danish},
    {"nl", L::Dutch},         {"en", L::English},       {"et", L::Estonian},      {"fo", L::Faroese},
    {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},        {"el", L::Greek},
    {"he", L::Hebrew},        {"iw", L::Hebrew},        {"hu", L::Hungarian},     {"is", L::Icelandic},
    {"id", L::Indonesian},    {"in", L::Indonesian},    {"it", L::Italian},       {"ja", L::Japanese},
    {"ko", L::Korean},        {"lv", L::Latvian},       {"lt", L::Lithuanian},    {"no", L::Norwegian},
    {"nb", L::Norwegian},     {"nn", L::Norwegian},     {"pl", L::Polish},        {"pt", L::Portuguese},
    {"ro", L::Romanian},      {"ru", L::Russian},       {"sh", L::SerboCroatian}, {"sr", L::SerboCroatian},
    {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}, {"sk", L::Slovak},        {"sl", L::Slovenian},
    {"es", L::Spanish},       {"sv", L::Swedish},       {"th", L::Thai},          {"tr", L::Turkish},
    {"uk", L::Ukrainian},     {"vi", L::Vietnamese},    {"hi", L::Hindi},
}};

const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
  for (const auto& [l, name] : kNames)
    if (l == language) return name;
  return "Unknown";
}

std::optional<SystemLanguage> LanguageFromName(std::string_view name) {
  for (const auto& [l, n] : kNames)
    if (n == name) return l;
  return std::nullopt;
}

std::span<const SystemLanguage> AllLanguages() {
  static const auto all = [] {
    std::array<SystemLanguage, kNames.size()> a{};
    for (std::size_t i = 0; i < kNames.size(); ++i) a[i] = kNames[i].first;
    return a;
  }();
  return all;
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier], or a tag such as "pt-BR".
  std::size_t end = locale.find_first_of("_-.@");
  std::string code = AssetIndex::Fold(locale.substr(0, end));
  std::string territory;
  if (end != std::string_view::npos && (locale[end] == '_' || locale[end] == '-')) {
    std::string_view rest = locale.substr(end + 1);
    territory = AssetIndex::Fold(rest.substr(0, rest.find_first_of(".@")));
  }
  if (code == "zh") {
    if (territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant")
      return L::ChineseTraditional;
    return L::ChineseSimplified;
  }
  for (const auto& [c, l] : kCodes)
    if (c == code) return l;
  return L::Unknown;
}

SystemLanguage DeviceLanguage() {
  const char* locale = Env("LC_ALL");
  if (!locale) locale = Env("LC_MESSAGES");
  if (!locale) locale = Env("LANG");
  SystemLanguage language = locale ? LanguageFromLocale(locale) : L::Unknown;
  return language == L::Unknown ? L::English : language;
}

}  // namespace engine
