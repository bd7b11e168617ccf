// HttpRequest: a blocking HTTP job through the shared client. A 2xx answer's body goes to
// Result; another status becomes an exception whose message is the status name followed
// directly by the body; a transport failure or a refused address is kept too, and a request
// given up at the end of the run keeps a ZSdkCancelled. Never throws.
#pragma once

#include <atomic>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/ads_analytics/sdk/ZAction.h"

namespace Zelmar::ZelmarCore {

class HttpRequest : public StartAction {
 public:
  std::string RequestType = "POST";
  std::string URL;
  std::optional<std::string> JsonBody;  // no body when null, empty or only blanks
  std::vector<std::pair<std::string, std::string>> Headers;
  int Timeout = 100'000;  // ms
  std::optional<std::string> Result;

  void Invoke() override;
  std::optional<std::string> InvokeAndGet();
  bool Done() const override { return done_.load(); }
  std::exception_ptr Exception() const override { return exception_; }

 private:
  std::atomic<bool> done_{false};
  std::exception_ptr exception_;
};

// The name of an HTTP status code ("NotFound", "InternalServerError", …), or its number.
std::string StatusName(int status);

}  // namespace Zelmar::ZelmarCore
