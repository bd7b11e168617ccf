/*
 * Compares a finished dish with the viewer's request and runs the reward sequence. Check credits
 * and logs the coins at once; ShowCard, its hide callback and FlyCoins then follow through delayed
 * calls. The balance therefore does not depend on the card or the animation still existing.
 */
#include "game/cooking_live/ViewerRequestNotify.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/DataCache.h"
#include "game/core/UserData.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/DefineValue.h"
#include "game/ui/UIAnim.h"
#include "game/ui/UIManager.h"

void ViewerRequestNotify::Fields(engine::FieldVisitor& v) {
  v.Field("_rewardTxt", _rewardTxt);
  v.Field("_icon", _icon);
  v.Field("_botAvt", _botAvt);
  v.Field("_botName", _botName);
  v.Field("_coinBarCtrl", _coinBarCtrl);
  v.Field("_fireworkCtrl", _fireworkCtrl);
  v.Field("_delayToShow", _delayToShow);
}

void ViewerRequestNotify::SetRequest(const ViewerRequest& request) {
  if (_icon) _icon->SetDecorItems(request.Items);
  if (_rewardTxt) _rewardTxt->SetText(std::to_string(request.Reward));
  if (_botAvt) _botAvt->SetSprite(request.BotAvt);
  if (_botName) _botName->SetText(request.BotName);
}

bool ViewerRequestNotify::Check(const std::vector<DecorItemSO*>& decorItems) {
  // Only Items is filled in, to give Equals an object of its own type; whether the dish meets the
  // request is decided there.
  ViewerRequest dish;
  dish.Items = decorItems;
  const ViewerRequest& request = DataCache::RequestInfo();
  if (!request.Equals(&dish)) return false;
  const int reward = request.Reward;
  UserData::Instance().AddCoin(reward);
  if (ZelmarLog* log = ZelmarLog::Instance())
    log->ZResourceLog(ZelmarLog::FlowType::Source, "spmk", "coin", "view-request", reward, AdsManager::LEVEL());
  FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, reward, "view-request");
  engine::Ref<ViewerRequestNotify> self(this);
  engine::Tweens::DelayedCall(_delayToShow, [self] {
    if (self) self->ShowCard();
  });
  return true;
}

void ViewerRequestNotify::ShowCard() {
  gameObject().SetActive(true);
  // The cache is read again after the delay, so the paid request must still be in it when the card
  // opens.
  SetRequest(DataCache::RequestInfo());
  UIAnim* anim = GetComponent<UIAnim>();
  if (anim) anim->ShowIntro(nullptr);
  engine::Ref<ViewerRequestNotify> self(this);
  const int reward = DataCache::RequestInfo().Reward;
  // The wait starts together with the intro, not after it. With the default values the card opens
  // 0.5 s after Check and its outro begins at 1.5 s.
  engine::Tweens::DelayedCall(kShownSeconds, [self, reward] {
    if (!self) return;
    auto hide = [self, reward] {
      if (!self) return;
      self->gameObject().SetActive(false);
      self->FlyCoins(reward);
    };
    if (UIAnim* a = self->GetComponent<UIAnim>()) {
      a->ShowOutro(hide);
    } else {
      hide();
    }
  });
}

void ViewerRequestNotify::FlyCoins(int reward) {
  UIManager* ui = UIManager::Instance();
  ClaimCoinCtrl* coins = ui ? ui->CoinAnim() : nullptr;
  engine::Ref<CoinBarCtrl> bar = _coinBarCtrl;
  // Runs from the coin animation or, when that cannot play, directly, so the bar and the mission
  // notice are updated either way. The bar is held as a Ref because it may be gone by then.
  auto firstArrival = [bar, reward] {
    if (bar) bar->AddCoin(reward, CoinBarCtrl::DEFAULT_TIME);
    if (UIManager* u = UIManager::Instance())
      if (auto* notices = u->Get<MissionNotifyCtrl>()) notices->ShowMissionComplete();
  };
  if (!coins || !bar || !bar->CoinIcon()) {
    firstArrival();
    return;
  }
  const engine::Vector2 size = ui->CanvasSize();
  // The coins start from half the canvas size, (540, 960) on a 1080 by 1920 canvas.
  coins->PlayAnim({size.x / 2, size.y / 2, 0}, bar->CoinIcon()->transform().position(), reward, true, false,
                  firstArrival, nullptr);
}
