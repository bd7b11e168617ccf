/*
 * Converts event types to and from text and JSON through one name table, indexed by the enum's
 * numeric value.
 */
#include "game/core/HolidayEventType.h"

namespace {
// Order must match the enum: Easter is 2 and sits at index 2. A new member also needs the bounds 6
// and 5 below raised.
constexpr const char* kNames[] = {"Valentine", "Halloween", "Easter", "Noel", "Summer", "None"};
}

const char* ToString(HolidayEventType type) {
  int i = static_cast<int>(type);
  return i >= 0 && i < 6 ? kNames[i] : "None";
}

std::optional<HolidayEventType> ParseHolidayEventType(std::string_view name) {
  for (int i = 0; i < 6; ++i)
    if (name == kNames[i]) return static_cast<HolidayEventType>(i);
  return std::nullopt;
}

void from_json(const nlohmann::json& j, HolidayEventType& type) {
  if (j.is_number_integer()) {
    int v = j.get<int>();
    if (v < 0 || v > 5) throw nlohmann::json::other_error::create(501, "unknown HolidayEventType", &j);
    type = static_cast<HolidayEventType>(v);
    return;
  }
  // Names match case-sensitively; a value that is neither integer nor string throws here.
  auto parsed = ParseHolidayEventType(j.get<std::string>());
  if (!parsed) throw nlohmann::json::other_error::create(501, "unknown HolidayEventType", &j);
  type = *parsed;
}

void to_json(nlohmann::json& j, HolidayEventType type) { j = ToString(type); }
