/*
 * Turns an egg's rank into an asset and that asset into a payment. Draw filters the asset's
 * entries, draws one and resolves it to a final text; Pay then reads that text as a currency name,
 * a number of coins or a decor item. Wherever a drawn reward is unusable, the fallback coins take
 * its place, so Draw does not return an empty text for want of candidates.
 */
#include "game/events/EasterEggReward.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/core/EasterEggSO.h"
#include "game/core/ResourceManager.h"
#include "game/core/RewardUtils.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/UserEasterEgg.h"
#include "game/progression/ItemDecorManager.h"

namespace {

// The result refers into the item, or to a static empty string when it has no rewards, so it stays
// valid as long as the item does.
const std::string& FirstReward(const RateRewardItem& item) {
  static const std::string kNone;
  return item.Rewards.empty() ? kNone : item.Rewards.front();
}

bool IsCurrency(const std::string& reward) { return reward == RewardUtils::COUPON || reward == RewardUtils::HEART; }

// A parsed reward that should be coins but is not a positive amount (a malformed "coin.…" gives "-1").
bool IsBadCoinAmount(const std::string& parsed) {
  int coins = 0;
  // Text that is not an integer passes as not bad: "-1" and "0" are caught, while "120" and
  // "coupon" are not.
  return Qo::Utils::TryParseInt(parsed, coins) && coins <= 0;
}

// "coin.<min>.<max>.<step>" with 0 < min <= max and a positive step, read without drawing.
bool IsCoinRange(const std::string& reward) {
  std::vector<int> numbers;
  std::size_t start = std::string(RewardUtils::COIN).size();
  // For "coin.10.50.5" the scan starts at the first dot and collects 10, 50 and 5; the last has no
  // dot after it and ends the loop. "coin.10.50" yields two numbers and is refused.
  while (start < reward.size() && reward[start] == '.') {
    std::size_t end = reward.find('.', start + 1);
    int value = 0;
    if (!Qo::Utils::TryParseInt(reward.substr(start + 1, end == std::string::npos ? end : end - start - 1), value))
      return false;
    numbers.push_back(value);
    if (end == std::string::npos) break;
    start = end;
  }
  return numbers.size() == 3 && numbers[0] > 0 && numbers[1] >= numbers[0] && numbers[2] > 0;
}

bool IsOwned(const std::string& reward) {
  // Coupons, hearts and coins can be won repeatedly, so they never count as owned and stay in the
  // draw. A plain number is treated the same way below.
  if (IsCurrency(reward) || reward.find(RewardUtils::COIN) != std::string::npos) return false;
  int coins = 0;
  if (Qo::Utils::TryParseInt(reward, coins)) return false;
  return UserData::Instance().IsOwnedItem(reward);
}

}  // namespace

EasterEggSO* EasterEggReward::AssetOf(const UserEasterEgg& egg) {
  const std::string rank = egg.GetRank();
  if (EasterEggSO* so = ResourceManager::Instance().LoadSo<EasterEggSO>(rank, false)) return so;
  engine::Log::Error("Easter egg '{}': no egg asset for the rank '{}'; using '{}'", egg.Egg, rank,
                     EasterEggSO::DEFAULT_EGG);
  return ResourceManager::Instance().LoadSo<EasterEggSO>(EasterEggSO::DEFAULT_EGG, false);
}

// This reports problems and repairs nothing; FallbackCoin and Draw deal with the same values when
// an egg pays.
void EasterEggReward::CheckAsset(const EasterEggSO& so) {
  if (so.FallbackCoin <= 0)
    engine::Log::Error("EasterEggSO '{}': FallbackCoin {} is not positive; {} coins are paid instead", so.name(),
                       so.FallbackCoin, kDefaultFallbackCoin);
  for (const RateRewardItem& item : so.Rewards) {
    const std::string& reward = FirstReward(item);
    if (reward.empty()) {
      engine::Log::Error("EasterEggSO '{}': a reward entry has no reward", so.name());
    } else if (reward.rfind(RewardUtils::COIN, 0) == 0 && !IsCoinRange(reward)) {
      engine::Log::Error("EasterEggSO '{}': the coin reward '{}' is malformed", so.name(), reward);
    }
  }
}

int EasterEggReward::FallbackCoin(const EasterEggSO& so) {
  return so.FallbackCoin > 0 ? so.FallbackCoin : kDefaultFallbackCoin;
}

std::string EasterEggReward::Draw(const EasterEggSO& so) {
  // Entries that are empty or already owned are dropped before the draw, so one draw is enough and
  // its result needs no second ownership check.
  std::vector<RateRewardItem> candidates;
  for (const RateRewardItem& item : so.Rewards)
    if (!FirstReward(item).empty() && !IsOwned(FirstReward(item))) candidates.push_back(item);
  const RateRewardItem* drawn = RewardUtils::GetRandomRewardItem(candidates);
  const std::string fallback = std::to_string(FallbackCoin(so));
  if (!drawn) {
    engine::Log::Info("Easter egg '{}': no reward can be given; paying {} coins", so.name(), fallback);
    return fallback;
  }
  const std::string& first = FirstReward(*drawn);
  // Coupon and heart stay as they are because Pay compares them word for word. A coin range is
  // resolved to one amount here, so Pay adds a number already settled.
  std::string reward = IsCurrency(first) ? first : RewardUtils::ParseReward(first);
  if (IsBadCoinAmount(reward)) {
    engine::Log::Error("Easter egg '{}': the reward '{}' gives {} coins; paying {} coins", so.name(), first, reward,
                       fallback);
    return fallback;
  }
  return reward;
}

void EasterEggReward::Pay(const std::string& reward, EasterEventCtrl& easter) {
  int coins = 0;
  // The order of the tests gives the text its meaning: the two names first, then any integer as
  // coins ("75" adds 75), and what remains as a decor item.
  if (reward == RewardUtils::COUPON) {
    easter.AddCoupon(1);
  } else if (reward == RewardUtils::HEART) {
    easter.AddHeart(1);
  } else if (Qo::Utils::TryParseInt(reward, coins)) {
    UserData::Instance().AddCoin(coins);
  } else if (ItemDecorManager* decor = ItemDecorManager::Instance()) {
    auto [type, id] = RewardUtils::GetItemInfoFromReward(reward);
    decor->UnlockAndEquipItem(type, id);
  } else {
    engine::Log::Error("Easter egg reward '{}': no decor catalogue to grant it", reward);
  }
}
