// Http: HEAD, GET and POST through libcurl. TLS peer and host verification are always on; plain
// http:// is accepted only for loopback hosts. Asynchronous sends run on the HTTP workers and
// complete on the main thread; Send blocks the calling thread (worker threads, quit).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Task.h"
#include "engine/net/HttpMessage.h"

namespace engine {

class Http {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // Sends and waits for the answer on the calling thread. Never throws.
  static HttpResponse Send(const HttpRequest& request);
  // Sends on the HTTP workers; the task completes on the main thread.
  static Task<HttpResponse> SendAsync(HttpRequest request);
  // Sends on the HTTP workers; done runs on the main thread (exceptions logged).
  static void SendAsync(HttpRequest request, std::function<void(const HttpResponse&)> done);

  static Task<HttpResponse> Head(std::string url, int timeoutMs);
  static Task<HttpResponse> Get(std::string url, int timeoutMs = 100'000);
  static Task<HttpResponse> Post(std::string url, std::string jsonBody, Headers headers = {}, int timeoutMs = 100'000);

  // Requests begun and not yet answered (any thread).
  static int InFlight();
  // Gives up every request in flight and every later one (the program is ending).
  static void CancelAll();
};

}  // namespace engine
