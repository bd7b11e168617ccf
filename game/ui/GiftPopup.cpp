/*
 * Carries one viewer gift from a delayed offer to its payout. The first ShowGift waits, picks an
 * amount and passes it to Ring, which shows the dialog once the phone's notice calls back. From
 * there the countdown or a watched rewarded video leads to HidePopup. offer_ ties the waiting
 * steps to the stream that began them, and closing_ stops the countdown, EndGift and a grant from
 * closing a dialog that is already on its way out.
 */
#include "game/ui/GiftPopup.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/GameRewardDataSO.h"
#include "game/core/RandomUtils.h"
#include "game/core/UserData.h"
#include "game/ui/ClaimCoinCtrl.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIManager.h"

void GiftPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_claimBtn", _claimBtn);
  v.Field("_coinTxt", _coinTxt);
  v.Field("_avt", _avt);
  v.Field("_processCtrl", _processCtrl);
  v.Field("_coinBarCtrl", _coinBarCtrl);
  v.Field("_phone", _phone);
  v.Field("_botIcons", _botIcons);
  v.Field("_delayShowGift", _delayShowGift);
  v.Field("_timeStay", _timeStay);
}

void GiftPopup::Awake() {
  Popup::Awake();
  if (_claimBtn) _claimBtn->onClick.Add(this, [this] { OnClaim(); });
}

void GiftPopup::ShowGift() {
  engine::Ref<GiftPopup> self(this);
  // Not bound to the dialog's object: it fires while the dialog is inactive.
  engine::Tweens::DelayedCall(_delayShowGift, [self, offer = offer_] {
    // offer was copied when the delay began. If it was 0 and EndGift has since raised offer_ to 1,
    // the two differ and the phone never rings for the ended stream.
    if (!self || self->offer_ != offer) return;
    GameManager* game = GameManager::Instance();
    GameRewardDataSO* rewards = game ? game->RewardSO() : nullptr;
    if (!rewards || rewards->DonateCoins.empty()) {
      engine::Log::Error("GiftPopup: no donation amounts in the game reward data; no gift");
      return;
    }
    self->Ring(RandomUtils::Random(rewards->DonateCoins));
  });
}

void GiftPopup::Ring(int coin) {
  engine::Ref<GiftPopup> self(this);
  engine::Ref<PhoneCtrl> phone = _phone;
  auto show = [self, phone, coin, offer = offer_] {
    // Tested a second time because the stream can also end while the phone is ringing.
    if (!self || self->offer_ != offer) return;
    // Hiding the phone is handed over as the close callback, so the phone stays up until the
    // dialog has finished closing.
    self->ShowGift(RandomUtils::Random(self->_botIcons), coin, self->_timeStay, [phone] {
      if (phone) phone->HidePhone();
    });
  };
  if (!phone) {
    engine::Log::Warning("GiftPopup: no phone to ring; the gift shows at once");
    show();
    return;
  }
  phone->gameObject().SetActive(true);
  phone->PlayNotice(show);
}

void GiftPopup::ShowGift(engine::Sprite* avt, int coin, float timeLimit, std::function<void()> callOnHideDone) {
  _coinReward = coin;
  if (_avt) _avt->SetSprite(avt);
  engine::Ref<GiftPopup> self(this);
  if (_processCtrl) {
    _processCtrl->StartTime(timeLimit, [self] {
      if (self) self->OnOutOfTime();
    });
  }
  if (_coinTxt) _coinTxt->SetText(std::to_string(coin));
  _onHideDone = std::move(callOnHideDone);
  // Without this reset, a dialog that closed once would keep closing_ set, and the countdown,
  // EndGift and a grant would all leave the new gift open.
  closing_ = false;
  gameObject().SetActive(true);  // the animated part plays its intro on enable
}

void GiftPopup::EndGift() {
  // Raised even when no dialog is showing: this is what cancels a gift still in its delay or
  // ringing.
  ++offer_;
  if (gameObject().activeSelf() && !closing_) HidePopup(nullptr);
}

void GiftPopup::HidePopup(std::function<void()> callbackOnComplete) {
  closing_ = true;
  // exchange empties _onHideDone before the close starts, so a second HidePopup finds nothing to
  // run and the gift's callback cannot run twice.
  Popup::HidePopup([callbackOnComplete, done = std::exchange(_onHideDone, nullptr)] {
    if (callbackOnComplete) callbackOnComplete();
    if (done) done();
  });
}

void GiftPopup::OnOutOfTime() {
  if (!closing_) HidePopup(nullptr);
}

void GiftPopup::OnClaim() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  engine::Ref<GiftPopup> self(this);
  // The countdown is not stopped for the video, so the dialog may already be closing when the
  // reward arrives. GrantGift pays the coins all the same and then skips the second close.
  ads->ShowVideo(
      [self] {
        if (self) self->GrantGift();
      },
      kRewardFor);
}

void GiftPopup::GrantGift() {
  const int coin = _coinReward;
  UserData::Instance().AddCoin(coin);
  FirebaseTrackingEvent::LogEarnVirtualCurrency("coin", coin, "gameplay-gift");
  if (ZelmarLog* log = ZelmarLog::Instance())
    log->ZResourceLog(ZelmarLog::FlowType::Source, "gift", "coin", "live-gift", coin, AdsManager::LEVEL());
  // The balance already holds the coins here; the flight is only for show, so a missing coin bar
  // costs the animation and not the reward.
  FlyCoins(coin);
  if (!closing_) HidePopup(nullptr);
}

void GiftPopup::FlyCoins(int coin) {
  UIManager* ui = UIManager::Instance();
  ClaimCoinCtrl* coins = ui ? ui->CoinAnim() : nullptr;
  if (!coins || !_coinBarCtrl || !_coinBarCtrl->CoinIcon()) {
    engine::Log::Warning("GiftPopup: no coin bar or flying coins; {} coins added without a flight", coin);
    return;
  }
  const engine::Vector2 size = ui->CanvasSize();
  // The flight starts at half the canvas size on each axis: a 1080 by 1920 canvas gives (540, 960,
  // 0).
  coins->FlyToBar({size.x / 2, size.y / 2, 0}, *_coinBarCtrl, coin, false);
}
