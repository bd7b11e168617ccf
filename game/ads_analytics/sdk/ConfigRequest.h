// ConfigRequest: the A/B request that describes the device and the player.
#pragma once

#include <nlohmann/json.hpp>

#include "game/ads_analytics/sdk/ConfigResponse.h"

namespace Zelmar::ZelmarCore {

class ConfigRequest {
 public:
  ConfigRequest();  // reads the stored answer and the repositories
  const nlohmann::ordered_json& Body() const { return body_; }
  // Posts the request and reads the answer; throws when there is no readable answer.
  ConfigResponse Connect() const;

 private:
  nlohmann::ordered_json body_;
};

}  // namespace Zelmar::ZelmarCore
