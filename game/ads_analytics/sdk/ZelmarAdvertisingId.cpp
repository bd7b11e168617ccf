// The advertising-id start step.
#include "game/ads_analytics/sdk/ZelmarAdvertisingId.h"

#include <mutex>

#include "engine/core/Caught.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"
#include "game/ads_analytics/sdk/ZPlayerInfoRepo.h"
#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

namespace {
// Keeps the advertising id in a run slot, guarded by a mutex because readers may be on other
// threads. Refresh first publishes the stored id, then asks the platform and replaces it only with
// a non-empty answer. Init does this work before its single yield.
struct AdIdState {
  std::mutex mutex;
  std::string id;
};
AdIdState& S() { return ZRun::Current().Get<AdIdState>(); }
void Set(const std::string& id) {
  std::lock_guard lock(S().mutex);
  S().id = id;
}
}  // namespace

std::string ZelmarAdvertisingId::zelmarAdvertisingId() {
  std::lock_guard lock(S().mutex);
  return S().id;
}

void ZelmarAdvertisingId::Refresh() {
  // Publishing the stored id first means each early exit below, and a throwing platform call,
  // still leaves it readable.
  Set(ZDataPool::Instance().GetOrSet<std::string>(ZELMAR_ADVERTISING_ID, ""));
  try {
    const auto& facts = ZDeviceInfoRepo::Facts();
    if (!facts.advertisingId) return;
    std::string id = facts.advertisingId();
    if (id.empty()) return;
    // From here on the id is fresh; a stored id alone is never passed to AddProperty by this step.
    ZDataPool::Instance().Save(ZELMAR_ADVERTISING_ID, id);
    Set(id);
    ZPlayerInfoRepo::SelfDefine::AddProperty("advertisingId", id);
  } catch (...) {
    engine::Log::Warning("The advertising id could not be read, the stored one stays: {}", engine::CaughtText());
  }
}

engine::Routine ZelmarAdvertisingId::Init() {
  Refresh();
  co_await engine::WaitForNextFrame{};
}

}  // namespace Zelmar::ZelmarCore
