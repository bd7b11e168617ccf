// Reachability: whether the device has a network at all (no request is made). Read from the
// machine's interfaces unless a test or the desktop program sets it.
#pragma once

#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable, Reachable };

class Reachability {
 public:
  static NetworkReachability Current();  // any thread
  // A fixed answer (tests, an "offline" switch); nullopt reads the machine again.
  static void Set(std::optional<NetworkReachability> value);
};

}  // namespace engine
