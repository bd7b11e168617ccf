// AnalyticConfig: the switches of the log sending, from the A/B configuration; AnalyticConfigs
// keeps the current record and refreshes it after each successful web update.
#pragma once

#include <nlohmann/json.hpp>

namespace Zelmar::ZelmarCore {

struct AnalyticConfig {
  bool zCoreAnalyticShouldNotSendLogToServer = false;  // single logs are not posted
  bool zCoreAnalyticActionLogEnable = false;           // action logs are queued
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnalyticConfig, zCoreAnalyticShouldNotSendLogToServer,
                                                zCoreAnalyticActionLogEnable)

class AnalyticConfigs {
 public:
  static AnalyticConfig Instance();
  static void AssignEvent();  // refresh Instance on every successful web update
};

}  // namespace Zelmar::ZelmarCore
