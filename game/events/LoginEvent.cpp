/*
 * Converts a login record to and from JSON and its claim day to and from text. FromJson turns the
 * exceptions of from_json into an empty result, so callers that prefer a test to a catch go
 * through it.
 */
#include "game/events/LoginEvent.h"

#include <limits>

#include "game/core/TimeFormat.h"

namespace {

// Clamps to what an int can hold: -3 gives 0 and 5000000000 gives 2147483647. A fraction such as
// 2.5 or a string throws.
int ReadCount(const nlohmann::json& value) {
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  // Has to come first: is_number_integer also accepts unsigned numbers, and a huge one read as
  // int64_t could turn negative and become 0.
  if (value.is_number_unsigned()) {
    const uint64_t n = value.get<uint64_t>();
    return n > static_cast<uint64_t>(kMax) ? static_cast<int>(kMax) : static_cast<int>(n);
  }
  if (value.is_number_integer()) {
    const int64_t n = value.get<int64_t>();
    return n < 0 ? 0 : static_cast<int>(n > kMax ? kMax : n);
  }
  throw nlohmann::json::type_error::create(302, "\"Process\" must be a whole number", &value);
}

}  // namespace

std::string LoginEvent::DayText(const engine::DateTime& localDay) { return TimeFormat::ToIso8601(localDay.Date()); }

std::optional<engine::DateTime> LoginEvent::ReadDay(std::string_view text) {
  auto parsed = engine::DateTime::TryParse(text, engine::DateTimeStyles::RoundtripKind);
  if (!parsed) return std::nullopt;
  try {
    return parsed->ToUniversalTime();
  } catch (const std::out_of_range&) {  // a date at the calendar's edge shifted past it
    return std::nullopt;
  }
}

std::optional<LoginEvent> LoginEvent::FromJson(const nlohmann::json& doc) {
  try {
    return doc.get<LoginEvent>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

void to_json(nlohmann::json& j, const LoginEvent& record) {
  j = nlohmann::json{
      {"LoginName", record.LoginName},
      {"LastClaimedDate", record.LastClaimedDate ? nlohmann::json(*record.LastClaimedDate) : nlohmann::json(nullptr)},
      {"Process", record.Process}};
}

void from_json(const nlohmann::json& j, LoginEvent& record) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a login record must be an object", &j);
  // Filled apart from the target, so a throw halfway leaves record unchanged. Missing or null
  // fields keep their defaults.
  LoginEvent read;
  if (auto name = j.find("LoginName"); name != j.end() && !name->is_null()) read.LoginName = name->get<std::string>();
  if (auto day = j.find("LastClaimedDate"); day != j.end() && !day->is_null())
    read.LastClaimedDate = day->get<std::string>();
  if (auto process = j.find("Process"); process != j.end() && !process->is_null()) read.Process = ReadCount(*process);
  record = std::move(read);
}
