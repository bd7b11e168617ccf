// The A/B configuration and its web update.
#include "game/ads_analytics/sdk/ZelmarConfig.h"

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/ChainAction.h"
#include "game/ads_analytics/sdk/ConfigRequest.h"
#include "game/ads_analytics/sdk/ZConfigRepo.h"

namespace Zelmar::ZelmarCore {

namespace {
std::string ValueText(const nlohmann::ordered_json& v) {
  if (v.is_null()) return "";
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
  return v.dump();
}
}  // namespace

void ZelmarConfig::ClearCache() {
  std::lock_guard lock(S().cacheMutex);
  S().cache.clear();
}

std::string ZelmarConfig::ConfigsText() { return ZConfigRepo::Configs().dump(); }
std::mutex& ZelmarConfig::Locker() { return S().locker; }
ExecState ZelmarConfig::UpdateFromNet() { return S().updateFromNet.load(); }
ZEvent& ZelmarConfig::OnUpdateFromNet() { return S().onUpdateFromNet; }
std::string ZelmarConfig::RunningAbTesting() { return ZConfigRepo::RunningAbTesting(); }

std::string ZelmarConfig::AbTestingString() {
  auto& s = S();
  std::lock_guard lock(s.locker);
  if (!s.abBuilt) {
    std::string text;
    const auto tested = ZConfigRepo::TestingConfigs();
    for (auto& [name, value] : tested.items()) {
      if (!text.empty()) text += "_";
      text += name + ":" + ValueText(value);
    }
    s.abTestingString = text;
    s.abBuilt = true;
  }
  return s.abTestingString;
}

void ZelmarConfig::UpdateFromWeb() {
  auto& s = S();
  // One update at a time (a second waits on its worker thread); the state lock is held only while the answer is put in
  // place, never across the request, so readers on the main thread never wait on the network.
  std::lock_guard update(s.updating);
  try {
    ConfigRequest request;
    s.updateFromNet = ExecState::Processing;
    ConfigResponse answer = request.Connect();
    {
      std::lock_guard lock(s.locker);
      s.abBuilt = false;
      s.abTestingString.clear();
      s.updateFromNet = ExecState::Succeed;
      ZConfigRepo::Save(answer);
      ClearCache();
    }
    auto raise = std::make_shared<MainThreadAction>(std::make_shared<UnitAction>([] { S().onUpdateFromNet.Raise(); }));
    raise->Invoke();
  } catch (...) {
    engine::Log::Warning("The A/B configuration update failed: {}", engine::CaughtText());
    s.updateFromNet = ExecState::Failed;
  }
}

engine::Routine ZConfigInit::Init() {
  auto job = std::make_shared<UnitAction>([] { ZelmarConfig::UpdateFromWeb(); });
  job->Schedule();
  while (!job->Done()) co_await engine::WaitForNextFrame{};
}

}  // namespace Zelmar::ZelmarCore
