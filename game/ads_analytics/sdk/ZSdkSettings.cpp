// The SDK's service hosts.
#include "game/ads_analytics/sdk/ZSdkSettings.h"

#include <mutex>

#include "game/ads_analytics/sdk/ZRun.h"

namespace Zelmar::ZelmarCore {

namespace {
// Keeps the service hosts in a run slot behind a mutex. Get returns a copy made under the lock, so
// a later Set never changes settings a caller already holds.
struct SettingsSlot {
  std::mutex mutex;
  ZSdkSettings value;
};
SettingsSlot& S() { return ZRun::Current().Get<SettingsSlot>(); }
}  // namespace

ZSdkSettings ZSdkSettings::Get() {
  std::lock_guard lock(S().mutex);
  return S().value;
}

void ZSdkSettings::Set(ZSdkSettings settings) {
  std::lock_guard lock(S().mutex);
  S().value = std::move(settings);
}

}  // namespace Zelmar::ZelmarCore
