/*
 * Reads reward texts by case-sensitive substring search. The heart is tested before the coin, so a
 * text containing both words counts as a heart and never as coins.
 */
#include "game/events/EasterLoginReward.h"

#include "engine/text/NumberParse.h"

namespace EasterLoginReward {

bool IsHeart(std::string_view reward) { return reward.find("heart") != std::string_view::npos; }

bool IsCoin(std::string_view reward) { return !IsHeart(reward) && reward.find("coin") != std::string_view::npos; }

std::string CoinText(std::string_view reward) {
  const std::size_t first = reward.find('.');
  if (first == std::string_view::npos) return {};
  const std::size_t second = reward.find('.', first + 1);
  // "coin.200" has no second dot, so npos takes the rest; in "coin.200.x" the dots are at 4 and 8,
  // and 8 - 4 - 1 = 3 characters again give "200".
  return std::string(reward.substr(first + 1, second == std::string_view::npos ? second : second - first - 1));
}

std::optional<int> CoinAmount(std::string_view reward) {
  std::optional<int> amount = engine::NumberParse::TryParseInt32(CoinText(reward));
  // Zero and negative amounts are refused just like text that does not parse.
  if (!amount || *amount <= 0) return std::nullopt;
  return amount;
}

std::string ShownText(std::string_view reward) {
  if (IsHeart(reward)) return "+1";
  if (IsCoin(reward)) return CoinText(reward);
  return {};
}

}  // namespace EasterLoginReward
