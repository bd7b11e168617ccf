/*
 * Resolves ICU's libraries by versioned file name and wraps three ICU calls in standard strings.
 * IcuLibrary holds the one shared handle that QUIMBEL_ICU_CALL looks symbols up in. Each wrapper
 * gives ICU a buffer it has sized itself, then cuts the string to the length ICU reports; a failed
 * conversion yields empty text.
 */
#include "engine/text/IcuApi.h"

// The # operator does not expand its argument, so QUIMBEL_ICU_SONAME_OF passes the version through
// once more to turn U_ICU_VERSION_MAJOR_NUM into its number first: 72 gives "libicuuc.so.72".
#define QUIMBEL_ICU_SONAME(lib, version) "lib" lib ".so." #version
#define QUIMBEL_ICU_SONAME_OF(lib, version) QUIMBEL_ICU_SONAME(lib, version)

namespace engine::text {

LazyLibrary& IcuLibrary() {
  static LazyLibrary library({QUIMBEL_ICU_SONAME_OF("icuuc", U_ICU_VERSION_MAJOR_NUM),
                              QUIMBEL_ICU_SONAME_OF("icui18n", U_ICU_VERSION_MAJOR_NUM)});
  return library;
}

std::u16string IcuFromUtf8(std::string_view utf8) {
  // A UTF-8 byte makes at most one UTF-16 unit.
  std::u16string out(utf8.size(), u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  QUIMBEL_ICU_CALL(u_strFromUTF8WithSub)
  (out.data(), static_cast<int32_t>(out.size()), &length, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD,
   nullptr, &status);
  out.resize(U_FAILURE(status) ? 0 : static_cast<std::size_t>(length));
  return out;
}

std::string IcuToUtf8(std::u16string_view utf16) {
  // A UTF-16 unit makes at most three UTF-8 bytes.
  std::string out(utf16.size() * 3, '\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  QUIMBEL_ICU_CALL(u_strToUTF8WithSub)
  (out.data(), static_cast<int32_t>(out.size()), &length, utf16.data(), static_cast<int32_t>(utf16.size()), 0xFFFD,
   nullptr, &status);
  out.resize(U_FAILURE(status) ? 0 : static_cast<std::size_t>(length));
  return out;
}

bool IcuLocaleOf(std::string_view tag, std::string& id) {
  const std::string text(tag);
  for (int32_t capacity = ULOC_FULLNAME_CAPACITY;; capacity *= 4) {
    id.assign(static_cast<std::size_t>(capacity), '\0');
    int32_t parsed = 0;
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = QUIMBEL_ICU_CALL(uloc_forLanguageTag)(text.c_str(), id.data(), capacity, &parsed, &status);
    // The warning means the ID filled the buffer with no room for the terminator; it is retried
    // with four times the space, like an overflow.
    if (status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING) continue;
    if (U_FAILURE(status) || parsed != static_cast<int32_t>(text.size())) return false;
    id.resize(static_cast<std::size_t>(length));
    return true;
  }
}

}  // namespace engine::text
