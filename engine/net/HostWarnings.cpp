// Hosts already warned about.
#include "engine/net/HostWarnings.h"

#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace engine {

// Logs only when the host's name enters the static set; later calls for it return false, even with
// a different reason. The set never shrinks.
bool HostWarnings::Warn(std::string_view host, const std::string& what, const std::string& reason) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> warned;
  {
    std::lock_guard lock(mutex);
    if (!warned.emplace(host).second) return false;
  }
  Log::Warning("{}: {}", what, reason);
  return true;
}

}  // namespace engine
