#include "engine/text/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::mutex g_mutex;

Culture& CurrentStorage() {
  static Culture current = Culture::Invariant();
  return current;
}

std::string Utf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

}  // namespace

Culture::Culture(std::string name, std::string decimal, std::string group, std::string negative)
    : name_(std::move(name)), decimal_(std::move(decimal)), group_(std::move(group)), negative_(std::move(negative)) {}

const Culture& Culture::Invariant() {
  static const Culture invariant("", ".", ",", "-");
  return invariant;
}

Culture Culture::FromName(std::string_view name) {
  if (name.empty()) return Invariant();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale =
      icu::Locale::forLanguageTag(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())), status);
  if (U_FAILURE(status) || locale.isBogus()) {
    Log::Warning("Unknown culture name '{}', using the invariant culture", name);
    return Invariant();
  }
  icu::DecimalFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) {
    Log::Warning("No number symbols for culture '{}', using the invariant culture", name);
    return Invariant();
  }
  // ICU's minus may be U+2212 in some locales; game texts use the ASCII hyphen-minus.
  return Culture(std::string(name), Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
                 Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)), "-");
}

Culture Culture::Current() {
  std::lock_guard lock(g_mutex);
  return CurrentStorage();
}

void Culture::SetCurrent(const Culture& culture) {
  std::lock_guard lock(g_mutex);
  CurrentStorage() = culture;
}

}  // namespace engine
