// The HTTP job.
#include "game/ads_analytics/sdk/HttpRequest.h"

#include <map>

#include "engine/net/HostWarnings.h"
#include "engine/net/UrlPolicy.h"

#include "game/ads_analytics/sdk/ZHttpClient.h"
#include "game/ads_analytics/sdk/ZRun.h"
#include "game/ads_analytics/sdk/ZSdkException.h"

namespace Zelmar::ZelmarCore {

// Runs one blocking HTTP exchange and turns its outcome into either a body in Result or a kept
// exception. Invoke checks the address, copies the public fields into a message, sends it through
// the shared client and sorts the answer; failures are thrown inside one try block so that a
// single catch stores them. StatusName begins the message for an answer outside 2xx and gives a
// code it does not list as digits, so 418 becomes "418".
std::string StatusName(int status) {
  static const std::map<int, const char*> names = {{200, "OK"},
                                                   {201, "Created"},
                                                   {202, "Accepted"},
                                                   {204, "NoContent"},
                                                   {301, "MovedPermanently"},
                                                   {302, "Found"},
                                                   {304, "NotModified"},
                                                   {400, "BadRequest"},
                                                   {401, "Unauthorized"},
                                                   {403, "Forbidden"},
                                                   {404, "NotFound"},
                                                   {405, "MethodNotAllowed"},
                                                   {408, "RequestTimeout"},
                                                   {409, "Conflict"},
                                                   {413, "RequestEntityTooLarge"},
                                                   {415, "UnsupportedMediaType"},
                                                   {429, "TooManyRequests"},
                                                   {500, "InternalServerError"},
                                                   {501, "NotImplemented"},
                                                   {502, "BadGateway"},
                                                   {503, "ServiceUnavailable"},
                                                   {504, "GatewayTimeout"}};
  auto it = names.find(status);
  return it != names.end() ? it->second : std::to_string(status);
}

void HttpRequest::Invoke() {
  // Both outcomes of an earlier run are cleared first, so an old body cannot stand beside a new
  // failure.
  Result.reset();
  exception_ = nullptr;
  try {
    if (!IsAllowedUrl(URL)) {
      const std::string host = engine::UrlPolicy::HostOf(URL);
      const std::string reason = "https only, plain http for loopback hosts";
      engine::HostWarnings::Warn(host, "Publisher SDK: the address '" + URL + "' of '" + host + "' is refused", reason);
      throw ZSdkException("Refused address (" + reason + "): " + URL);
    }
    ZHttpMessage message;
    message.method = RequestType;
    message.url = URL;
    if (JsonBody && JsonBody->find_first_not_of(" \t\r\n\f\v") != std::string::npos) message.body = JsonBody;
    message.headers = Headers;
    message.timeoutMs = Timeout;
    message.cancel = ZRun::Current().CancelFlag();
    ZHttpAnswer answer = ZHttpClient::Shared()->Send(message);
    // Cancellation has its own exception type so that a caller can tell a request cut off by the
    // end of the run from one that failed, and it is tested before the status is looked at.
    if (answer.cancelled) throw ZSdkCancelled("Request cancelled at the end of the run: " + URL);
    if (answer.kind == ZHttpAnswer::Kind::ConnectionError) throw ZSdkException(answer.error);
    // 204 is a success with whatever body came, while 304 ends as an exception whose message
    // starts with "NotModified".
    if (answer.status >= 200 && answer.status < 300) Result = answer.body;
    else throw ZSdkException(StatusName(answer.status) + answer.body);
  } catch (...) {
    exception_ = std::current_exception();
  }
  // Set last, after success and failure alike, so on a first run a thread that sees Done() return
  // true also sees the finished Result and exception_.
  done_ = true;
}

// Runs on the calling thread without the job queue. An empty optional means failure, and
// Exception() then holds the reason.
std::optional<std::string> HttpRequest::InvokeAndGet() {
  Invoke();
  return Result;
}

}  // namespace Zelmar::ZelmarCore
