// HolidayEventType: the seasonal events; the member names also name events in item assets.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

enum class HolidayEventType { Valentine = 0, Halloween = 1, Easter = 2, Noel = 3, Summer = 4, None = 5 };

const char* ToString(HolidayEventType type);
std::optional<HolidayEventType> ParseHolidayEventType(std::string_view name);

// Stored by name ("Easter") or by number, like the editor's enums.
void from_json(const nlohmann::json& j, HolidayEventType& type);
void to_json(nlohmann::json& j, HolidayEventType type);
