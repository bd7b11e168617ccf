// ZConfigRepo: the last A/B answer, kept in the SDK store under "ZELMAR_CONFIG_VER_2_".
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "game/ads_analytics/sdk/ConfigResponse.h"

namespace Zelmar::ZelmarCore {

class ZConfigRepo {
 public:
  static constexpr const char* Key = "ZELMAR_CONFIG_VER_2_";

  static ConfigResponse Answer();  // an empty answer is stored the first time
  static nlohmann::ordered_json Configs();
  static nlohmann::ordered_json NonTestConfigs();
  static nlohmann::ordered_json TestingConfigs();
  static std::string RunningAbTesting();
  static std::map<std::string, bool> CampaignMeta();
  static void Save(const ConfigResponse& answer);  // replaces and stores the answer
};

}  // namespace Zelmar::ZelmarCore
