// Text to number, culture-aware and locale-free: surrounding white space and a leading sign are
// allowed; anything else that is not part of the number fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine::NumberParse {

std::optional<int32_t> TryParseInt32(std::string_view text);  // digits only, within 32 bits
std::optional<int64_t> TryParseInt64(std::string_view text);
// A decimal number with the culture's decimal separator, optional exponent ("1.5", "-2e3").
std::optional<double> TryParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());
std::optional<float> TryParseFloat(std::string_view text, const Culture& culture = Culture::Invariant());

}  // namespace engine::NumberParse
