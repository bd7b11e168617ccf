// RewardUtils: reward strings — item ids ("skin12"), random coins ("coin.min.max.step"),
// currencies ("heart", "coupon") — and the weighted draw of a reward list.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/core/RateRewardItem.h"
#include "game/core/TypeItemDecor.h"

class RewardUtils {
 public:
  static constexpr const char* COIN = "coin";
  static constexpr const char* HEART = "heart";
  static constexpr const char* COUPON = "coupon";

  static std::pair<std::string, std::string> SplitTextAndNumbers(const std::string& input);
  static std::pair<TypeItemDecor, int> GetItemInfoFromReward(const std::string& reward);
  static std::string ConvertRewardId(TypeItemDecor type, int id);
  static int ParseAndRandomizeCoin(const std::string& coinString);  // -1 when malformed
  static std::string ParseReward(const std::string& reward);
  static const RateRewardItem* GetRandomRewardItem(const std::vector<RateRewardItem>& rewardList);
};
