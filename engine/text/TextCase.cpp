#include "engine/text/TextCase.h"

#include "engine/text/IcuApi.h"
#include "engine/text/Utf16.h"

namespace engine::TextCase {
namespace {

// The ICU locale ID of the culture; the root locale ("") for the invariant culture or a name
// that is not a whole language tag.
std::string LocaleOf(const Culture& culture) {
  std::string id;
  if (culture.IsInvariant() || !text::IcuLocaleOf(culture.Name(), id)) return {};
  return id;
}

// The culture's mapping of one character, or the plain simple mapping where the culture's full
// mapping would expand it ("ß" -> "SS").
UChar32 MapOne(UChar32 c, const std::string& locale, bool upper) {
  char16_t one[U16_MAX_LENGTH], mapped[8];
  int32_t length = 0;
  U16_APPEND_UNSAFE(one, length, c);
  UErrorCode status = U_ZERO_ERROR;
  const int32_t got = upper ? QUIMBEL_ICU_CALL(u_strToUpper)(mapped, 8, one, length, locale.c_str(), &status)
                            : QUIMBEL_ICU_CALL(u_strToLower)(mapped, 8, one, length, locale.c_str(), &status);
  if (U_SUCCESS(status) && got > 0 && got <= 8) {
    int32_t at = 0;
    UChar32 first = 0;
    U16_NEXT(mapped, at, got, first);
    if (at == got) return first;
  }
  return upper ? QUIMBEL_ICU_CALL(u_toupper)(c) : QUIMBEL_ICU_CALL(u_tolower)(c);
}

// ASCII letters only: what is left without ICU (a broken installation, logged once).
char32_t MapAscii(char32_t c, bool upper) {
  if (upper && c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if (!upper && c >= 'A' && c <= 'Z') return c - 'A' + 'a';
  return c;
}

// Whether the culture's language may tailor ASCII letters: Turkish and Azerbaijani map i to İ
// and I to ı. Every other tailoring concerns other letters or needs a following combining mark.
bool TailorsAscii(const Culture& culture) {
  std::string language;
  for (char c : culture.Name()) {
    if (c == '-' || c == '_') break;
    language.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  }
  return language == "tr" || language == "tur" || language == "az" || language == "aze";
}

// Rewrites the text, mapping the characters for which `pick(index, previous, c)` is true; the
// index counts UTF-16 units. ASCII text is mapped here, as ICU maps it, without opening ICU.
template <class Pick>
std::string MapWhere(std::string_view text, const Culture& culture, bool upper, Pick pick) {
  if ((Utf16::IsAscii(text) && !TailorsAscii(culture)) || !text::IcuLibrary().Load()) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const auto c = static_cast<unsigned char>(out[i]);
      if (c < 0x80 && pick(static_cast<int32_t>(i), i ? static_cast<UChar32>(text[i - 1]) : U_SENTINEL, c))
        out[i] = static_cast<char>(MapAscii(c, upper));
    }
    return out;
  }
  const std::u16string in = text::IcuFromUtf8(text);
  const auto size = static_cast<int32_t>(in.size());
  std::u16string out;
  out.reserve(in.size());
  const std::string locale = LocaleOf(culture);
  UChar32 previous = U_SENTINEL;
  for (int32_t i = 0; i < size;) {
    const int32_t index = i;
    UChar32 c = 0;
    U16_NEXT(in.data(), i, size, c);
    const UChar32 mapped = pick(index, previous, c) ? MapOne(c, locale, upper) : c;
    char16_t units[U16_MAX_LENGTH];
    int32_t length = 0;
    U16_APPEND_UNSAFE(units, length, mapped);
    out.append(units, static_cast<std::size_t>(length));
    previous = c;
  }
  return text::IcuToUtf8(out);
}

}  // namespace

bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  if (!text::IcuLibrary().Load()) return false;
  auto cp = static_cast<UChar32>(c);
  int8_t type = QUIMBEL_ICU_CALL(u_charType)(cp);
  return QUIMBEL_ICU_CALL(u_isalpha)(cp) || type == U_NON_SPACING_MARK || type == U_DECIMAL_DIGIT_NUMBER ||
         type == U_CONNECTOR_PUNCTUATION;
}

std::string ToUpper(std::string_view text, const Culture& culture) {
  return MapWhere(text, culture, true, [](int32_t, UChar32, UChar32) { return true; });
}

std::string ToLower(std::string_view text, const Culture& culture) {
  return MapWhere(text, culture, false, [](int32_t, UChar32, UChar32) { return true; });
}

std::string CapitalizeFirst(std::string_view text, const Culture& culture) {
  return MapWhere(text, culture, true, [](int32_t index, UChar32, UChar32) { return index == 0; });
}

std::string CapitalizeWords(std::string_view text, const Culture& culture) {
  return MapWhere(text, culture, true, [](int32_t, UChar32 previous, UChar32 c) {
    bool previousIsWord = previous != U_SENTINEL && IsWordCharacter(static_cast<char32_t>(previous));
    return IsWordCharacter(static_cast<char32_t>(c)) && !previousIsWord;
  });
}

}  // namespace engine::TextCase
