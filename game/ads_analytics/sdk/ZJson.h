// JSON conventions of the SDK: nullable values as JSON null, dates as "yyyy-MM-dd HH:mm:sszzz",
// tolerant reads into fixed types (an unreadable text gives nothing), control-character removal.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/io/SavedNumbers.h"
#include "game/ads_analytics/sdk/ZTime.h"

namespace nlohmann {
template <class T>
struct adl_serializer<std::optional<T>> {
  template <class Json>
  static void to_json(Json& j, const std::optional<T>& v) {
    if (v) j = *v;
    else j = nullptr;
  }
  template <class Json>
  static void from_json(const Json& j, std::optional<T>& v) {
    if (j.is_null()) v.reset();
    else v = j.template get<T>();
  }
};
}  // namespace nlohmann

namespace Zelmar::ZelmarCore {

inline void to_json(nlohmann::json& j, const ZDateTime& v) { j = ZTime::DateTimeToString(v); }
inline void from_json(const nlohmann::json& j, ZDateTime& v) {
  auto parsed = ZTime::StringToDateTime(j.get<std::string>());
  if (!parsed) throw nlohmann::json::other_error::create(501, "not a date-time", &j);
  v = *parsed;
}

namespace ZJson {
// The JSON text of a value.
template <class T>
std::string ToText(const T& value) {
  return nlohmann::json(value).dump();
}
// The value read from JSON text, or nothing when the text does not hold a T.
// Numbers beyond the range of an int or 64-bit int saturate at it with a warning.
template <class T>
std::optional<T> FromText(const std::string& text) {
  try {
    auto doc = nlohmann::json::parse(text);
    if constexpr (std::is_same_v<T, int>) {
      if (doc.is_number()) return engine::ClampToInt(doc, "A stored SDK value");
    } else if constexpr (std::is_same_v<T, int64_t>) {
      if (doc.is_number()) return engine::ClampToInt64(doc, "A stored SDK value");
    }
    return doc.template get<T>();
  } catch (const std::exception& e) {
    engine::Log::Warning("A stored SDK value is unreadable: {}", e.what());
    return std::nullopt;
  }
}
// Removes every control character (below 0x20 and 0x7F).
inline std::string StripControl(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text)
    if (c >= 0x20 && c != 0x7F) out.push_back(char(c));
  return out;
}
}  // namespace ZJson

}  // namespace Zelmar::ZelmarCore
