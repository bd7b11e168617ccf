#include "engine/text/TextCase.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace engine::TextCase {
namespace {

icu::Locale LocaleOf(const Culture& culture) {
  if (culture.IsInvariant()) return icu::Locale::getRoot();
  UErrorCode status = U_ZERO_ERROR;
  const std::string& name = culture.Name();
  icu::Locale locale =
      icu::Locale::forLanguageTag(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())), status);
  return U_FAILURE(status) ? icu::Locale::getRoot() : locale;
}

// The culture's mapping of one character, or the plain simple mapping where the culture's full
// mapping would expand it ("ß" -> "SS").
UChar32 MapOne(UChar32 c, const icu::Locale& locale, bool upper) {
  icu::UnicodeString one(c);
  if (upper) {
    one.toUpper(locale);
  } else {
    one.toLower(locale);
  }
  if (one.countChar32() == 1) return one.char32At(0);
  return upper ? u_toupper(c) : u_tolower(c);
}

icu::UnicodeString FromUtf8(std::string_view utf8) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string ToUtf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

// Rewrites the text, mapping the characters for which `pick(index, previous, c)` is true.
template <class Pick>
std::string MapWhere(std::string_view text, const Culture& culture, bool upper, Pick pick) {
  icu::UnicodeString in = FromUtf8(text);
  icu::UnicodeString out;
  icu::Locale locale = LocaleOf(culture);
  UChar32 previous = U_SENTINEL;
  for (int32_t i = 0; i < in.length(); i = in.moveIndex32(i, 1)) {
    UChar32 c = in.char32At(i);
    out.append(pick(i, previous, c) ? MapOne(c, locale, upper) : c);
    previous = c;
  }
  return ToUtf8(out);
}

}  // namespace

bool IsWordCharacter(char32_t c) {
  auto cp = static_cast<UChar32>(c);
  int8_t type = u_charType(cp);
  return u_isalpha(cp) || type == U_NON_SPACING_MARK || type == U_DECIMAL_DIGIT_NUMBER ||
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
