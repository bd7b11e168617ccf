// The compiled implementations of the SDK's contracts, in declaration order.
#include "game/ads_analytics/sdk/ZGenerics.h"

#include "game/ads_analytics/sdk/ZDataPool.h"
#include "game/ads_analytics/sdk/ZThreadService.h"
#include "game/ads_analytics/sdk/ZelmarAdvertisingId.h"
#include "game/ads_analytics/sdk/ZelmarConfig.h"
#include "game/ads_analytics/sdk/ZelmarSDKInit.h"

namespace Zelmar::ZelmarCore::ZGenerics {

// Returns factories, not objects, so each use can build its own instances. The order of the list
// is the order in which they are offered.
template <>
std::vector<Factory<IZInit>> Defaults<IZInit>() {
  return {[] { return std::make_unique<ZelmarAdvertisingId>(); }, [] { return std::make_unique<ZelmarSDKInit>(); },
          [] { return std::make_unique<ZConfigInit>(); }};
}

template <>
std::vector<Factory<IPioneerService>> Defaults<IPioneerService>() {
  return {[] { return std::make_unique<ZThreadService>(); }};
}

// The terminal object holds no data and forwards to ZDataPool::Instance(), so a newly built one
// still saves the run's shared store.
template <>
std::vector<Factory<ITerminalService>> Defaults<ITerminalService>() {
  return {[] { return std::make_unique<ZDataPool::Terminal>(); }};
}

}  // namespace Zelmar::ZelmarCore::ZGenerics
