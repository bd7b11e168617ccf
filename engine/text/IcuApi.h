// IcuApi: the ICU calls of the text layer, resolved from the libraries at their first use, so
// that a start which changes no case and reads no culture's symbols maps no ICU library. Text
// code calls ICU through QUIMBEL_ICU_CALL(name) and checks IcuLibrary().Load() first.
#pragma once

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <string>
#include <string_view>

#include "engine/core/LazyLibrary.h"

namespace engine::text {

LazyLibrary& IcuLibrary();

// UTF-8 to UTF-16 and back as ICU converts them: each ill-formed part becomes U+FFFD.
std::u16string IcuFromUtf8(std::string_view utf8);
std::string IcuToUtf8(std::u16string_view utf16);
// The ICU locale ID of a BCP 47 tag ("tr-TR" -> "tr_TR"); false when the tag is not one whole.
bool IcuLocaleOf(std::string_view tag, std::string& id);

}  // namespace engine::text

// The headers rename every function after the library's version ("u_toupper_72"): the name is
// expanded before the lookup, so the versioned symbol is the one looked up.
#define QUIMBEL_ICU_CALL(name) QUIMBEL_LAZY_CALL(::engine::text::IcuLibrary(), name)
