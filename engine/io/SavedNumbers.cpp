#include "engine/io/SavedNumbers.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

template <class N>
int Clamped(N value, int result, std::string_view what) {
  Log::Warning("{} is {}, beyond the 32-bit limits: {} is used", what, value, result);
  return result;
}

}  // namespace

int ClampToInt(double value, std::string_view what) {
  if (std::isnan(value)) return Clamped(value, 0, what);
  // Both limits are exact doubles; every value strictly between them converts safely.
  if (value <= static_cast<double>(kMin) - 1.0) return Clamped(value, kMin, what);
  if (value >= static_cast<double>(kMax) + 1.0) return Clamped(value, kMax, what);
  return static_cast<int>(value);
}

int ClampToInt(int64_t value, std::string_view what) {
  if (value < kMin) return Clamped(value, kMin, what);
  if (value > kMax) return Clamped(value, kMax, what);
  return static_cast<int>(value);
}

int ClampToInt(const nlohmann::json& value, std::string_view what) {
  if (value.is_number_unsigned()) {
    auto n = value.get<uint64_t>();
    return n > static_cast<uint64_t>(kMax) ? Clamped(n, kMax, what) : static_cast<int>(n);
  }
  if (value.is_number_integer()) return ClampToInt(value.get<int64_t>(), what);
  if (value.is_number_float()) return ClampToInt(value.get<double>(), what);
  return value.get<int>();
}

int64_t ClampToInt64(const nlohmann::json& value, std::string_view what) {
  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min(), kMax64 = std::numeric_limits<int64_t>::max();
  auto warn = [&](auto n, int64_t result) {
    Log::Warning("{} is {}, beyond the 64-bit limits: {} is used", what, n, result);
    return result;
  };
  if (value.is_number_unsigned()) {
    auto n = value.get<uint64_t>();
    return n > static_cast<uint64_t>(kMax64) ? warn(n, kMax64) : static_cast<int64_t>(n);
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    if (std::isnan(d)) return warn(d, 0);
    if (d >= 9223372036854775808.0) return warn(d, kMax64);  // 2^63, the first double beyond
    if (d < -9223372036854775808.0) return warn(d, kMin64);
    return static_cast<int64_t>(d);
  }
  return value.get<int64_t>();
}

int IntMember(const nlohmann::json& record, const char* key, int def) {
  if (!record.is_object()) return record.value(key, def);  // throws as the serializer does
  auto it = record.find(key);
  if (it == record.end()) return def;
  return ClampToInt(*it, key);
}

}  // namespace engine
