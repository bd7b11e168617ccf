// ZHttpClient: the one HTTP client the SDK's requests share, behind a small interface so that
// the transport can be swapped (the engine's client in the game, a loopback client in tests).
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zelmar::ZelmarCore {

struct ZHttpMessage {
  std::string method = "POST";
  std::string url;
  std::optional<std::string> body;  // sent as UTF-8 "application/json" when present
  std::vector<std::pair<std::string, std::string>> headers;
  int timeoutMs = 100'000;
  std::shared_ptr<const std::atomic<bool>> cancel;  // once set, the send gives up at once
};

struct ZHttpAnswer {
  enum class Kind { Success, ConnectionError, ProtocolError };
  Kind kind = Kind::ConnectionError;
  int status = 0;  // HTTP status when an answer arrived
  std::string body;
  std::string error;       // transport failure text
  bool cancelled = false;  // given up on the message's cancel flag
};

class ZHttpClient {
 public:
  virtual ~ZHttpClient() = default;
  // Sends and waits on the calling thread; never throws.
  virtual ZHttpAnswer Send(const ZHttpMessage& message) = 0;

  static std::shared_ptr<ZHttpClient> Shared();  // the run's client
  static void SetShared(std::shared_ptr<ZHttpClient> client);
};

// Whether a URL may be requested: https to any host, plain http only to a loopback host.
bool IsAllowedUrl(const std::string& url);

}  // namespace Zelmar::ZelmarCore
