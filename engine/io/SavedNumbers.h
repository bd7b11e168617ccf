// SavedNumbers: numbers from saved or downloaded data read into 32-bit ints. A value beyond the
// limits (1e30, 5e9) saturates at them with a warning naming it, as the game's own arithmetic
// saturates; a fraction is cut toward zero and not-a-number reads as 0. No value reaches an
// undefined conversion.
#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

int ClampToInt(double value, std::string_view what);
int ClampToInt(int64_t value, std::string_view what);
// A JSON number as above; any other kind converts (or throws) as the serializer's get<int> does.
int ClampToInt(const nlohmann::json& value, std::string_view what);
// The same for 64-bit ints (times in milliseconds): beyond their range saturates at it.
int64_t ClampToInt64(const nlohmann::json& value, std::string_view what);
// A record's member read as an int: absent gives def, a number is clamped as above.
int IntMember(const nlohmann::json& record, const char* key, int def);

}  // namespace engine
