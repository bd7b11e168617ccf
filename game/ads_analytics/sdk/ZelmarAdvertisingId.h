// ZelmarAdvertisingId: the first start step. It caches the advertising id (store key
// "zelmar_analytics_advertising_id") and refreshes it from the platform.
#pragma once

#include <string>

#include "game/ads_analytics/sdk/ZServices.h"

namespace Zelmar::ZelmarCore {

class ZelmarAdvertisingId : public IZInit {
 public:
  static constexpr const char* ZELMAR_ADVERTISING_ID = "zelmar_analytics_advertising_id";

  engine::Routine Init() override;
  static std::string zelmarAdvertisingId();  // the cached id ("" when none)
  static void Refresh();                     // the step's work, without the yield
};

}  // namespace Zelmar::ZelmarCore
