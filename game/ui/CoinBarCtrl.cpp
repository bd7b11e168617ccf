/*
 * Keeps a registry of coin bars and animates their numbers. Enabling a bar registers it and
 * disabling leaves it there, so the lookups filter by activity. AddCoin and TakeCoin work out the
 * final number first and pass both ends to CountTo, which feeds the values in between to
 * SetCoinTxt.
 */
#include "game/ui/CoinBarCtrl.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/RunLocal.h"
#include "engine/tween/Tweens.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"

namespace {
struct Registry {
  std::vector<engine::Ref<CoinBarCtrl>> bars;
};
// Destroyed bars are dropped on each access, which is why the lookups can dereference entries
// without a check.
std::vector<engine::Ref<CoinBarCtrl>>& Bars() {
  auto& bars = engine::RunLocal<Registry>().bars;
  std::erase_if(bars, [](const engine::Ref<CoinBarCtrl>& b) { return !b; });
  return bars;
}
// Limits a 64-bit sum to the int range: 2,000,000,000 plus 500,000,000 gives 2,147,483,647 instead
// of overflowing.
int Saturate(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }
}  // namespace

void CoinBarCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_coinIcon", _coinIcon);
  v.Field("_coinTxt", _coinTxt);
  v.Field("_loadCoinFromData", _loadCoinFromData);
}

const std::vector<engine::Ref<CoinBarCtrl>>& CoinBarCtrl::COIN_BARS() { return Bars(); }

CoinBarCtrl* CoinBarCtrl::GetActiveCoinBar() {
  for (const auto& bar : Bars())
    if (bar->gameObject().activeInHierarchy()) return bar.Get();
  return nullptr;
}

std::vector<CoinBarCtrl*> CoinBarCtrl::GetActiveCoinBars() {
  std::vector<CoinBarCtrl*> out;
  for (const auto& bar : Bars())
    if (bar->gameObject().activeInHierarchy()) out.push_back(bar.Get());
  return out;
}

void CoinBarCtrl::AddCoinBar(CoinBarCtrl* bar) {
  auto& bars = Bars();
  if (std::none_of(bars.begin(), bars.end(), [bar](const engine::Ref<CoinBarCtrl>& b) { return b.Get() == bar; }))
    bars.emplace_back(bar);
}

void CoinBarCtrl::RemoveCoinBar(CoinBarCtrl* bar) {
  std::erase_if(Bars(), [bar](const engine::Ref<CoinBarCtrl>& b) { return b.Get() == bar; });
}

void CoinBarCtrl::OnEnable() {
  if (_loadCoinFromData) SetCoinTxt(UserData::Instance().GetCoin());
  // Runs on every enabling; a bar already registered is not added again.
  AddCoinBar(this);
}

void CoinBarCtrl::OnDestroy() { RemoveCoinBar(this); }

void CoinBarCtrl::SetCoinTxt(int coin) {
  _curCoin = coin;
  if (_coinTxt) _coinTxt->SetText(Qo::Utils::MoneyToString(coin));
}

void CoinBarCtrl::AddCoin(int coin, float timeIncr) {
  const int old = _curCoin;
  // Widened to 64 bits before adding, so the sum itself cannot overflow.
  _curCoin = Saturate(int64_t{old} + coin);
  CountTo(old, _curCoin, timeIncr);
}

void CoinBarCtrl::TakeCoin(int coin, float timeIncr) {
  const int old = _curCoin;
  // Taking 50 from 30 gives -20, which is raised to 0.
  _curCoin = Saturate(std::max<int64_t>(0, int64_t{old} - coin));
  CountTo(old, _curCoin, timeIncr);
}

void CoinBarCtrl::CountTo(int from, int to, float seconds) {
  // Not attached to the bar: later calls and disabling do not stop it. The value is carried as
  // a fraction so that large numbers end exactly on the target.
  engine::Ref<CoinBarCtrl> self(this);
  engine::Tweens::Value(0.0f, 1.0f, seconds, [self, from, to](float f) {
    if (!self) return;
    // From 100 to 250, a fraction of 0.5 shows 175. At 1 the target is used directly, without
    // rounding.
    const double value = f >= 1.0f ? to : from + (static_cast<double>(to) - from) * f;
    self->SetCoinTxt(static_cast<int>(std::trunc(value)));
  });
}
