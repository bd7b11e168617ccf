// The batch post.
#include "game/ads_analytics/sdk/BatchWrapper.h"

#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/HttpRequest.h"
#include "game/ads_analytics/sdk/ZJson.h"
#include "game/ads_analytics/sdk/ZSdkSettings.h"

namespace Zelmar::ZelmarAnalytics {

using namespace ZelmarCore;

// Posts several envelopes in one request and logs the ones the service refuses. Body adds each
// envelope as a string, not as an object, so its JSON is escaped inside the array: {"a":1} becomes
// "{\"a\":1}". Send throws only when no answer text came.
std::string BatchWrapper::Body() const {
  nlohmann::json body = nlohmann::json::array();
  for (auto& e : envelopes_) body.push_back(e->ToText());
  return body.dump();
}

void BatchWrapper::Send() const {
  HttpRequest request;
  request.URL = ZSdkSettings::Get().BatchLogUrl();
  request.JsonBody = Body();
  request.Timeout = 60'000;
  request.Invoke();
  // An empty answer counts as none. The request's own exception is preferred, since it tells more
  // than the general error.
  if (!request.Result || request.Result->empty()) {
    if (auto e = request.Exception()) std::rethrow_exception(e);
    throw std::runtime_error("empty answer");
  }
  // From here on standard exceptions are caught, so a caller does not mistake an unreadable answer
  // for a failed post.
  try {
    auto answer = nlohmann::json::parse(ZJson::StripControl(*request.Result));
    if (auto errors = answer.find("errors"); errors != answer.end() && errors->is_array())
      for (auto& error : *errors)
        engine::Log::Error(error.value("data", std::string()) +
                           " has been sent failed with the response of: " + error.value("exception", std::string()));
  } catch (const std::exception& e) {
    engine::Log::Warning("The log service's answer is unreadable; the logs count as sent: {}", e.what());
  }
}

}  // namespace Zelmar::ZelmarAnalytics
