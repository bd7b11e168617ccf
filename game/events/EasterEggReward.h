// EasterEggReward: the asset of a held egg's rank, and what a hatched egg pays. The reward is drawn by weight among the
// entries of its rank whose first reward the player does not own yet; when none is eligible, or the drawn text does not
// give a positive coin amount where it names coins, the rank's fallback coins are paid instead. Paying adds the coupon,
// heart or coins, or grants and equips the decor item.
#pragma once

#include <string>

class EasterEggSO;
class EasterEventCtrl;
struct UserEasterEgg;

namespace EasterEggReward {

constexpr int kDefaultFallbackCoin = 50;  // when an asset's own fallback is not positive

// The asset named by the egg's rank (names match regardless of case); an unknown rank logs an
// error and gives the default rank's asset, so the egg still hatches and pays. Null only when
// there are no egg assets at all.
EasterEggSO* AssetOf(const UserEasterEgg& egg);
// Logs an error naming the asset for a fallback that is not positive and for each reward whose
// coin text is malformed.
void CheckAsset(const EasterEggSO& so);
int FallbackCoin(const EasterEggSO& so);
// The reward text to pay: "coupon", "heart", a positive number of coins or a decor item id.
std::string Draw(const EasterEggSO& so);
void Pay(const std::string& reward, EasterEventCtrl& easter);

}  // namespace EasterEggReward
