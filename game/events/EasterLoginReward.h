// EasterLoginReward: how the Easter login reads a reward text: one containing "heart" pays one
// heart; one containing "coin" pays the number between its first and second "." ("coin.200");
// any other is a decor item id ("skin12").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace EasterLoginReward {

bool IsHeart(std::string_view reward);
bool IsCoin(std::string_view reward);                    // and not a heart
std::string CoinText(std::string_view reward);           // between the first and the second "."
std::optional<int> CoinAmount(std::string_view reward);  // CoinText as a positive number; none otherwise
std::string ShownText(std::string_view reward);          // "+1", the coins, or nothing for an item

}  // namespace EasterLoginReward
