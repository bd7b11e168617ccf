// AdvertisingId: the platform's advertising id, which may be unavailable (the desktop has none)
// or whose query may fail; both are settable for tests.
#pragma once

#include <optional>
#include <string>

namespace engine {

class AdvertisingId {
 public:
  // The id, or nullopt when unavailable; throws std::runtime_error when the query fails.
  static std::optional<std::string> Get();
  static void Set(std::optional<std::string> id);              // nullopt: unavailable
  static void SetFailure(std::optional<std::string> message);  // Get throws this while set
};

}  // namespace engine
