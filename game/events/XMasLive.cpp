/*
 * Settles the stream product by product. OnDone records what was eaten, shows the payout flying,
 * then charges the price and credits the payout in the profile, logging both. When the countdown
 * of products runs out it grants the experience and, after a delay, Finish gathers the photo,
 * mouth position, reward and followers for the end screen.
 */
#include "game/events/XMasLive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/SupermarketItemData.h"
#include "game/core/UserData.h"
#include "game/ui/DefineValue.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIManager.h"

namespace {
const GameRewardDataSO* Rewards() {
  GameManager* game = GameManager::Instance();
  return game ? game->RewardSO() : nullptr;
}
}  // namespace

int XMasLive::XMasPayout(const SupermarketItemSO& item, const GameRewardDataSO* reward) {
  const bool fixed = SupermarketItemData::IsLuckyDessertItem(item) || SupermarketItemData::IsPinetreeItem(item);
  // Without reward data even these products fall back to the ordinary bonus.
  if (fixed && reward) return reward->CoinLuckyDessert;
  return BonusPayout(item);
}

void XMasLive::OnDone(ItemMukbang* item) {
  SupermarketItemSO* product = EatenProduct(item);
  if (!product) return;
  _consumeItems.push_back(product);
  const GameRewardDataSO* reward = Rewards();
  const int price = product->GetPrice();
  const int payout = XMasPayout(*product, reward);
  FlyCoins(payout);

  using Flow = ZelmarLog::FlowType;
  UserData& user = UserData::Instance();
  // The price is taken before the payout is added, so the charge is tried against the balance
  // without this product's own earnings.
  if (!user.TakeCoin(price))
    engine::Log::Error("XMasLive: could not take {} coins for '{}' (the profile holds {})", price, product->name(),
                       user.GetCoin());
  ZelmarLog* zelmar = ZelmarLog::Instance();
  if (zelmar)
    zelmar->ZResourceLog(Flow::Sink, "xmas-market." + product->name(), "coin", product->name(), price,
                         AdsManager::LEVEL());
  FirebaseTrackingEvent::LogSpendVirtualCurrency("coin", price, product->name());
  user.AddCoin(payout);
  FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, payout, "noel-item-spmk");
  if (zelmar) zelmar->ZResourceLog(Flow::Source, "noel-spmk", "coin", "noel-item-spmk", payout, AdsManager::LEVEL());

  // Counts the products still to be eaten. With 3 products the first two calls stop here at 2 and
  // 1, and the third goes on to end the stream.
  if (--_countItem > 0) return;
  user.AddExp(reward ? reward->ExpSupermarket : 0);
  // The delay may outlast this panel, so the callback holds a Ref and does nothing once it is
  // gone.
  engine::Ref<XMasLive> self(this);
  AfterDelayToNext([self] {
    if (self) self->Finish();
  });
}

void XMasLive::Finish() {
  const GameRewardDataSO* reward = Rewards();
  const int followers = DrawFollowers();
  // Stays at the origin when there is no character or mouth point.
  engine::Vector2 mouth{0, 0};
  if (Character() && Character()->MPoint()) {
    const engine::Vector3 at = Character()->MPoint()->position();
    mouth = {at.x, at.y};
  }
  if (UIManager* ui = UIManager::Instance())
    ui->ShowXMasEndLivePanel(ScreenshotTexture(), mouth, reward ? reward->LiveSupermarketCoin : 0, followers);
}
