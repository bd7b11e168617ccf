// RewardStep and ProcessReward: rewards reached at given progress along a bar.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct RewardStep {
  std::string RewardId;
  float ProgressRequired = 0.0f;
  bool operator==(const RewardStep&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RewardStep, RewardId, ProgressRequired)

struct ProcessReward {
  std::vector<RewardStep> RewardSteps;  // ascending ProgressRequired
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ProcessReward, RewardSteps)
