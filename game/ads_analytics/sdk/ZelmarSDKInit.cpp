// The second start step.
#include "game/ads_analytics/sdk/ZelmarSDKInit.h"

namespace Zelmar::ZelmarCore {

engine::Routine ZelmarSDKInit::Init() { co_await engine::WaitForNextFrame{}; }

}  // namespace Zelmar::ZelmarCore
