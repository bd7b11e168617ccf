// RateRewardItem: one weighted entry of a reward list.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RateRewardItem {
  float Rate = 0.0f;
  std::vector<std::string> Rewards;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RateRewardItem, Rate, Rewards)
