// ServerTime: the current UTC time read from a world-time service (its address comes from the
// settings, "/network/serverTimeUrl"). Nothing in the game depends on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "engine/text/DateTime.h"

class ServerTime {
 public:
  static std::string TimeApiUrl();
  // Nothing (and "Error fetching server time: …" on standard output) when any step fails.
  static engine::Task<std::optional<engine::DateTime>> GetServerTimeAsync();
  // The "datetime" member of the service's answer, converted to UTC.
  static std::optional<engine::DateTime> ParseTimeFromJson(std::string_view json);
};
