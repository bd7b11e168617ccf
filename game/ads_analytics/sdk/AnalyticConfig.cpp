// The current analytics switches.
#include "game/ads_analytics/sdk/AnalyticConfig.h"

#include <mutex>
#include <optional>

#include "game/ads_analytics/sdk/ZRun.h"
#include "game/ads_analytics/sdk/ZelmarConfig.h"

namespace Zelmar::ZelmarCore {

namespace {
// Keeps one copy of the switches per run. The first Instance() call fills it from ZelmarConfig,
// and the handler added by AssignEvent replaces it on each net update.
struct ConfigSlot {
  std::mutex mutex;
  std::optional<AnalyticConfig> current;
};
ConfigSlot& S() { return ZRun::Current().Get<ConfigSlot>(); }
}  // namespace

AnalyticConfig AnalyticConfigs::Instance() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  if (!s.current) s.current = ZelmarConfig::Instance<AnalyticConfig>();
  // Copied out under the lock, so a later update does not change what the caller holds.
  return *s.current;
}

void AnalyticConfigs::AssignEvent() {
  ZelmarConfig::OnUpdateFromNet().Add([] {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.current = ZelmarConfig::Instance<AnalyticConfig>();
  });
}

}  // namespace Zelmar::ZelmarCore
