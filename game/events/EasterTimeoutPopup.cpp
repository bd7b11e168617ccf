/*
 * Stops game time while asking whether to continue the round, and gives the answer once. ShowPopup
 * sets the time scale to 0 and the hide's completion sets it back to 1. Continue answers true, but
 * only after the video's callback; any other close answers false.
 */
#include "game/events/EasterTimeoutPopup.h"

#include <utility>

#include "engine/core/Time.h"
#include "game/ads_analytics/AdsManager.h"

void EasterTimeoutPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_continueBtn", _continueBtn);
  v.Field("_noThanksBtn", _noThanksBtn);
}

void EasterTimeoutPopup::Awake() {
  Popup::Awake();
  engine::BindClick(_continueBtn, this, &EasterTimeoutPopup::OnPressContinue);
  engine::BindClick(_noThanksBtn, this, &EasterTimeoutPopup::OnPressNoThanks);
}

void EasterTimeoutPopup::ShowPopup(std::function<void(bool)> result, std::function<void()> callbackOnComplete) {
  engine::Time::SetTimeScale(0.0f);
  _resultCallback = std::move(result);
  Popup::ShowPopup(std::move(callbackOnComplete));
}

void EasterTimeoutPopup::Deliver(bool value) {
  // Taken out before the call, so a later Deliver finds nothing to call.
  auto result = std::move(_resultCallback);
  _resultCallback = nullptr;
  if (result) result(value);
}

void EasterTimeoutPopup::OnPressContinue() {
  AdsManager* ads = AdsManager::Instance();
  // Without an ads manager the press does nothing, and the popup stays open.
  if (!ads) return;
  engine::Ref<EasterTimeoutPopup> self(this);
  ads->ShowVideo(
      [self] {
        if (!self) return;
        self->HidePopup([self] {
          if (self) self->Deliver(true);
        });
      },
      VIDEO_PLACEMENT);
}

void EasterTimeoutPopup::OnPressNoThanks() {
  engine::Ref<EasterTimeoutPopup> self(this);
  HidePopup([self] {
    if (self) self->Deliver(false);
  });
}

void EasterTimeoutPopup::HidePopup(std::function<void()> callbackOnComplete) {
  engine::Ref<EasterTimeoutPopup> self(this);
  Popup::HidePopup([self, cb = std::move(callbackOnComplete)] {
    // The order matters: cb may deliver true, which turns the false below into a no-op. Time
    // restarts last, even if the popup is gone.
    if (cb) cb();
    if (self) self->Deliver(false);
    engine::Time::SetTimeScale(1.0f);
  });
}
