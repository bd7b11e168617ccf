/*
 * Supplies a culture's number symbols and holds the one current culture of the process. FromName
 * takes the decimal and group symbols from ICU and falls back to the invariant set, with a
 * warning, when the library, the name or the number format fails. Current and SetCurrent copy
 * whole values under one mutex, so a reader never meets a half-written culture.
 */
#include "engine/text/Culture.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/IcuApi.h"

namespace engine {
namespace {

std::mutex g_mutex;

// The static is built on the first call, which avoids depending on start-up order. Callers hold
// g_mutex for as long as they use the reference.
Culture& CurrentStorage() {
  static Culture current = Culture::Invariant();
  return current;
}

struct FormatClose {
  void operator()(UNumberFormat* format) const { QUIMBEL_ICU_CALL(unum_close)(format); }
};

// One of a number format's symbols as UTF-8; empty when it has none.
std::string Symbol(const UNumberFormat* format, UNumberFormatSymbol which) {
  char16_t buffer[32];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = QUIMBEL_ICU_CALL(unum_getSymbol)(format, which, buffer, 32, &status);
  // ICU fails a symbol too long for the buffer. One of exactly 32 units only warns that it is
  // unterminated, so the text is measured by length.
  if (U_FAILURE(status)) return {};
  return text::IcuToUtf8(std::u16string_view(buffer, static_cast<std::size_t>(std::min(length, 32))));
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
  std::string locale;
  if (!text::IcuLibrary().Load() || !text::IcuLocaleOf(name, locale)) {
    Log::Warning("Unknown culture name '{}', using the invariant culture", name);
    return Invariant();
  }
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UNumberFormat, FormatClose> format(
      QUIMBEL_ICU_CALL(unum_open)(UNUM_DECIMAL, nullptr, 0, locale.c_str(), nullptr, &status));
  // U_FAILURE is false for ICU's warnings, such as the use of a parent locale's data.
  if (U_FAILURE(status) || !format) {
    Log::Warning("No number symbols for culture '{}', using the invariant culture", name);
    return Invariant();
  }
  // ICU's minus may be U+2212 in some locales; game texts use the ASCII hyphen-minus.
  return Culture(std::string(name), Symbol(format.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL),
                 Symbol(format.get(), UNUM_GROUPING_SEPARATOR_SYMBOL), "-");
}

Culture Culture::WithSymbols(std::string name, std::string decimal, std::string group) {
  return Culture(std::move(name), std::move(decimal), std::move(group), "-");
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
