/*
 * Carries the SDK's HTTP messages over the engine's client and starts the SDK from the engine's
 * load phases. Registration places one callback in each of three phases. The first installs the
 * shared client and the two service hosts before it runs the SDK's own hook, so that hook already
 * finds them in place. From then on a message is copied into an engine request, sent on the
 * calling thread, and the response is translated back into the SDK's answer.
 */
#include "game/ads_analytics/sdk/ZEngineBridge.h"

#include <memory>
#include <mutex>

#include "engine/device/LoadHooks.h"
#include "engine/device/Settings.h"
#include "engine/net/Http.h"
#include "game/ads_analytics/sdk/ZHttpClient.h"
#include "game/ads_analytics/sdk/ZSdkSettings.h"
#include "game/ads_analytics/sdk/ZelmarHooks.h"

namespace Zelmar::ZelmarCore {
namespace {

// The engine's blocking send, used from the SDK's worker threads.
class EngineHttpClient final : public ZHttpClient {
 public:
  // Blocks the calling thread until the engine's send returns, so it does not belong on the main
  // thread.
  ZHttpAnswer Send(const ZHttpMessage& message) override {
    engine::HttpRequest request;
    // The comparison is exact, and a method other than "HEAD" or "GET" is sent as a POST.
    request.method = message.method == "HEAD"  ? engine::HttpMethod::Head
                     : message.method == "GET" ? engine::HttpMethod::Get
                                               : engine::HttpMethod::Post;
    request.url = message.url;
    request.body = message.body;
    request.headers = message.headers;
    request.timeoutMs = message.timeoutMs;
    request.cancel = message.cancel;
    engine::HttpResponse response = engine::Http::Send(request);
    ZHttpAnswer answer;
    // Success and protocol errors keep their kind. Whatever else the engine reports becomes a
    // connection error, and the cancelled flag is passed on separately.
    answer.kind = response.kind == engine::HttpResultKind::Success         ? ZHttpAnswer::Kind::Success
                  : response.kind == engine::HttpResultKind::ProtocolError ? ZHttpAnswer::Kind::ProtocolError
                                                                           : ZHttpAnswer::Kind::ConnectionError;
    answer.status = response.status;
    answer.body = std::move(response.body);
    answer.error = std::move(response.error);
    answer.cancelled = response.cancelled;
    return answer;
  }
};

}  // namespace

std::shared_ptr<ZHttpClient> MakeEngineHttpClient() { return std::make_shared<EngineHttpClient>(); }

void InstallEngineServices() {
  ZHttpClient::SetShared(MakeEngineHttpClient());
  ZSdkSettings::Set({engine::Settings::Text("/publisher/logHost"), engine::Settings::Text("/publisher/abHost")});
}

void RegisterEngineBridge() {
  static std::once_flag once;  // hooks are per process; registration runs once per test run
  // A second call does nothing, so the hooks are not registered twice and each phase runs the
  // SDK's step once.
  std::call_once(once, [] {
    engine::LoadHooks::Register(engine::LoadPhase::BeforeSplash, "publisher SDK", [] {
      InstallEngineServices();
      ZelmarHooks::BeforeSplash();
    });
    engine::LoadHooks::Register(engine::LoadPhase::BeforeFirstScene, "publisher SDK",
                                [] { ZelmarHooks::BeforeFirstScene(); });
    engine::LoadHooks::Register(engine::LoadPhase::AfterFirstScene, "publisher SDK",
                                [] { ZelmarHooks::AfterFirstScene(); });
  });
}

}  // namespace Zelmar::ZelmarCore
