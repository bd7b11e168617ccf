// HttpMessage: the request and response records of engine::Http.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Head, Get, Post };

// Success: a 1xx-3xx status. ConnectionError: no answer (refused, unreachable, timed out, or a
// URL the engine refuses). ProtocolError: an HTTP error status (4xx, 5xx).
enum class HttpResultKind { Success, ConnectionError, ProtocolError };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::optional<std::string> body;  // POST body, sent as UTF-8 "application/json" by default
  std::vector<std::pair<std::string, std::string>> headers;
  int timeoutMs = 100'000;  // whole request, connection included
  // Once set, the send gives up within a few milliseconds (name lookup included) and answers a
  // ConnectionError marked cancelled.
  std::shared_ptr<const std::atomic<bool>> cancel;
};

struct HttpResponse {
  HttpResultKind kind = HttpResultKind::ConnectionError;
  int status = 0;          // 0 when no answer arrived
  std::string body;        // the answer body (empty for HEAD)
  std::string error;       // transport failure text when kind is ConnectionError
  bool cancelled = false;  // given up on the request's cancel flag or Http::CancelAll

  bool ok() const { return kind == HttpResultKind::Success; }
  std::string StatusName() const;  // "OK", "NotFound", …; the number when unnamed
};

const char* HttpMethodName(HttpMethod method);  // "HEAD", "GET", "POST"

}  // namespace engine
