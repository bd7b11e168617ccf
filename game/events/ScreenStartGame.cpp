/*
 * Guards the way into a round: a start press checks for a free place, then takes a heart, then
 * offers the bonus egg, and a failed check opens the matching popup instead. Awake looks up the
 * Easter event once and subscribes to its changes, which keeps the coupon and heart texts current.
 * Without that event the texts aren't refreshed and the start button does nothing.
 */
#include "game/events/ScreenStartGame.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/core/DataCache.h"
#include "game/core/HolidayEventManager.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/events/EasterBuyBuffPopup.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterEventPanel.h"
#include "game/events/EasterOutOfSlotPopup.h"
#include "game/events/FallEggCtrl.h"
#include "game/events/RefillHeartPopup.h"
#include "game/ui/UIManager.h"

void ScreenStartGame::Fields(engine::FieldVisitor& v) {
  v.Field("_characterBasketCtrl", _characterBasketCtrl);
  v.Field("_startBtn", _startBtn);
  v.Field("_hatchingBtn", _hatchingBtn);
  v.Field("_xBtn", _xBtn);
  v.Field("_couponTxt", _couponTxt);
  v.Field("_heartTxt", _heartTxt);
  v.Field("_buff", _buff);
}

void ScreenStartGame::Awake() {
  AnimCtrl();
  engine::Ref<ScreenStartGame> self(this);
  engine::BindClick(_startBtn, this, &ScreenStartGame::OnPressStartBtn);
  engine::BindClick(_hatchingBtn, this, &ScreenStartGame::OnPressHatchingBtn);
  engine::BindClick(_xBtn, this, &ScreenStartGame::OnPressXBtn);
  HolidayEventManager* events = HolidayEventManager::Instance();
  _easterEventCtrl = events ? events->GetEvent<EasterEventCtrl>() : nullptr;
  if (_easterEventCtrl) {
    // Spending or gaining while the screen is open changes the texts through this event; OnEnable
    // covers the first display.
    _easterEventCtrl->onChangeData.Add(this, [self] {
      if (self) self->RefreshUI();
    });
  } else {
    engine::Log::Error("ScreenStartGame on '{}': no Easter event is registered", path());
  }
}

void ScreenStartGame::OnEnable() {
  if (_characterBasketCtrl) {
    // The basket character is shared with the start screen as decoration, so it is locked and put
    // back at its origin before the player sees it.
    _characterBasketCtrl->SetCanControl(false);
    _characterBasketCtrl->MoveToOrigin();
  }
  RefreshUI();
}

void ScreenStartGame::RefreshUI() {
  if (!_easterEventCtrl) return;
  if (_couponTxt) _couponTxt->SetText(std::to_string(_easterEventCtrl->GetCouponAmount()));
  if (_heartTxt) _heartTxt->SetText(std::to_string(_easterEventCtrl->GetHeartAmount()));
}

void ScreenStartGame::ShowIntro(std::function<void()> onCompleted) {
  gameObject().SetActive(true);
  FirebaseTrackingEvent::LogEvent(ENTER_EVENT);
  AnimCtrl().PlayIntro([cb = std::move(onCompleted)] {
    if (cb) cb();
  });
}

// The object is activated first so the outro has something to play on. It is deactivated before
// the callback runs, so the next screen opens with this one already hidden.
void ScreenStartGame::ShowOuttro(std::function<void()> onCompleted) {
  gameObject().SetActive(true);
  engine::Ref<ScreenStartGame> self(this);
  AnimCtrl().PlayOutro([self, cb = std::move(onCompleted)] {
    if (self) self->gameObject().SetActive(false);
    if (cb) cb();
  });
}

void ScreenStartGame::OnPressXBtn() {
  ShowOuttro([] {
    if (UIManager* ui = UIManager::Instance()) ui->ShowHomePanel();
  });
}

void ScreenStartGame::OnPressHatchingBtn() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowHatchingPanel();
}

void ScreenStartGame::OnPressStartBtn() {
  UIManager* ui = UIManager::Instance();
  if (!_easterEventCtrl || !ui) return;
  // Tested before the heart is taken, so a player without room for an egg is sent to hatching and
  // loses no heart.
  if (!_easterEventCtrl->CanTakeEgg()) {
    if (EasterOutOfSlotPopup* full = ui->Get<EasterOutOfSlotPopup>())
      full->ShowPopup([](bool toHatching) {
        if (toHatching) UIManager::Instance()->ShowHatchingPanel();
      });
    return;
  }
  // This call both tests and spends. It comes before the bonus offer, so declining the offer still
  // leads to a round that has been paid for.
  if (!_easterEventCtrl->TakeHeart(1)) {
    if (RefillHeartPopup* refill = ui->Get<RefillHeartPopup>()) refill->ShowPopup(nullptr);
    return;
  }
  // The name is copied into the callback, which therefore needs neither this screen nor the
  // template when the offer is answered.
  const std::string bonus = _buff ? _buff->gameObject().name() : std::string();
  auto play = [bonus](bool bought) {
    // The bonus is recorded before the play screen opens and left untouched when the offer is
    // declined.
    if (bought) DataCache::BonusEgg() = bonus;
    if (EasterEventPanel* panel = UIManager::Instance()->Get<EasterEventPanel>()) panel->ShowScreenPlayGame();
  };
  if (EasterBuyBuffPopup* offer = ui->Get<EasterBuyBuffPopup>()) {
    offer->ShowPopup(play);
  } else {
    // Without an offer popup the round starts as if the offer had been declined.
    play(false);
  }
}
