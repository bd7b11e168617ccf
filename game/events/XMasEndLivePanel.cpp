#include "game/events/XMasEndLivePanel.h"

#include "engine/core/GameObject.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/UserData.h"
#include "game/ui/DefineValue.h"
#include "game/ui/UIManager.h"

namespace {
using Flow = ZelmarLog::FlowType;
void ToGacha() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowXMasGachaPanel();
}
}  // namespace

void XMasEndLivePanel::OnEnable() {
  if (_screenshoot) _screenshoot->gameObject().SetActive(false);
  LogRunEnd("noel-supermarket");
}

void XMasEndLivePanel::ShowPanel(std::shared_ptr<engine::Texture2D> photo, engine::Vector2 position, int coin,
                                 int viewer) {
  photo_ = std::move(photo);
  ShowPanel(photo_.get(), position, coin, viewer);
}

void XMasEndLivePanel::ShowPanel(engine::Texture2D* texture, engine::Vector2 position, int coin, int viewer) {
  if (photo_.get() != texture) photo_.reset();
  EndLivePanel::ShowPanel(texture, position, coin, viewer);
  if (_screenshoot && _screenshotArea) _screenshoot->SetInfo(photo_, *_screenshotArea);
}

void XMasEndLivePanel::OnPressClaimBtn() {
  TakeCenter();
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  engine::Ref<XMasEndLivePanel> self(this);
  ads->ShowVideo(
      [self] {
        if (!self) return;
        float multiplier = 1.0f;
        if (self->_randBonus) {
          self->_randBonus->StopPoint();
          multiplier = self->_randBonus->GetCurrentBonus();
        }
        const int coins = static_cast<int>(multiplier * static_cast<float>(self->_coinReward));
        UserData::Instance().AddCoin(coins);
        if (ZelmarLog* zelmar = ZelmarLog::Instance())
          zelmar->ZResourceLog(Flow::Source, "noel-spmk", "coin", "noel-spmkx2", coins, AdsManager::LEVEL());
        FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, coins, "noel-live-spmk-x2");
        self->FlyCoins(coins, nullptr, ToGacha);
      },
      kNoelRewardFor);
}

void XMasEndLivePanel::OnPressNoThanksBtn() {
  TakeCenter();
  if (_randBonus) _randBonus->StopPoint();
  const int coins = _coinReward;
  UserData::Instance().AddCoin(coins);
  if (ZelmarLog* zelmar = ZelmarLog::Instance())
    zelmar->ZResourceLog(Flow::Source, "noel-spmk", "coin", "noel-spmk", coins, AdsManager::LEVEL());
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInter(kNoelNoThanksPlacement);
  FlyCoins(
      coins, [coins] { FirebaseTrackingEvent::LogEarnVirtualCurrency(DefineValue::Currency, coins, "noel-live-spmk"); },
      ToGacha);
}
