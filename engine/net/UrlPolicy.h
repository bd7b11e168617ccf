// UrlPolicy: which addresses the engine may request. HTTPS goes to any host (always verified);
// plain HTTP only to a loopback host (127.0.0.0/8, ::1, localhost), for tests and local tools.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class UrlPolicy {
 public:
  // Why a URL is refused, or nullopt when it may be requested.
  static std::optional<std::string> Refusal(std::string_view url);
  static bool IsLoopbackHost(std::string_view host);
  // The host a URL names (lower case), or the URL itself when it names none.
  static std::string HostOf(std::string_view url);
};

}  // namespace engine
