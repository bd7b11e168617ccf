// RetentionCheckService: once per app start, a retention log is queued (after the SDK start has
// succeeded) when the local day is later than that of the last start.
#pragma once

#include "game/ads_analytics/sdk/ZTime.h"

namespace Zelmar::ZelmarAnalytics {

class RetentionCheckService {
 public:
  static constexpr const char* LatestDateKey = "LATEST_DATE";
  static void Init();
  static ZelmarCore::ZDate FirstLoginDate();
  static int Retention();  // whole local days from the first login date to today, 0 when not later
};

}  // namespace Zelmar::ZelmarAnalytics
