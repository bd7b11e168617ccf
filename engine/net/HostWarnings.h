// HostWarnings: a warning about a host (a refused address, a failed TLS check) written once per
// process and host, so a sender that retries every few seconds does not flood the log.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class HostWarnings {
 public:
  // Logs "<what>: <reason>" at warning level the first time this host is named; true when logged.
  static bool Warn(std::string_view host, const std::string& what, const std::string& reason);
};

}  // namespace engine
