// The shared HTTP client and the address policy.
#include "game/ads_analytics/sdk/ZHttpClient.h"

#include <algorithm>
#include <mutex>

#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

namespace {
// Until a transport is installed every request fails as a connection error.
class UnconfiguredClient final : public ZHttpClient {
 public:
  // Only the text is filled in: a fresh ZHttpAnswer already has kind ConnectionError and status 0.
  ZHttpAnswer Send(const ZHttpMessage&) override {
    ZHttpAnswer a;
    a.error = "no HTTP transport installed";
    return a;
  }
};

// Kept per run; the mutex guards replacing and reading the pointer, not the sends made through it.
struct ClientSlot {
  std::mutex mutex;
  std::shared_ptr<ZHttpClient> client;
};

// Cuts the host out of what follows the scheme: "me@localhost:80/x" gives "localhost" and
// "[::1]:80" gives "::1". The last '@' counts, so "localhost@other" is judged as "other".
std::string HostOf(const std::string& rest) {
  std::string authority = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  if (!authority.empty() && authority[0] == '[') return authority.substr(1, authority.find(']') - 1);
  return authority.substr(0, authority.find(':'));
}
}  // namespace

// Callers get their own shared_ptr, so a send in progress keeps its client alive when SetShared
// swaps it. A null client set there is replaced here by the unconfigured one.
std::shared_ptr<ZHttpClient> ZHttpClient::Shared() {
  auto& slot = ZRun::Current().Get<ClientSlot>();
  std::lock_guard lock(slot.mutex);
  if (!slot.client) slot.client = std::make_shared<UnconfiguredClient>();
  return slot.client;
}

void ZHttpClient::SetShared(std::shared_ptr<ZHttpClient> client) {
  auto& slot = ZRun::Current().Get<ClientSlot>();
  std::lock_guard lock(slot.mutex);
  slot.client = std::move(client);
}

bool IsAllowedUrl(const std::string& url) {
  if (url.rfind("https://", 0) == 0) return !HostOf(url.substr(8)).empty();
  if (url.rfind("http://", 0) != 0) return false;
  std::string host = HostOf(url.substr(7));
  if (host == "localhost" || host == "::1") return true;
  // 127.0.0.0/8 written as four decimal parts.
  if (host.rfind("127.", 0) != 0 || std::count(host.begin(), host.end(), '.') != 3) return false;
  return host.find_first_not_of("0123456789.") == std::string::npos && host.find("..") == std::string::npos &&
         host.back() != '.';
}

}  // namespace Zelmar::ZelmarCore
