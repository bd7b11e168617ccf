// ZelmarSDKInit: the second start step; it only yields once.
#pragma once

#include "game/ads_analytics/sdk/ZServices.h"

namespace Zelmar::ZelmarCore {

class ZelmarSDKInit : public IZInit {
 public:
  engine::Routine Init() override;
};

}  // namespace Zelmar::ZelmarCore
