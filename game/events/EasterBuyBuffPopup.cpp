/*
 * Offers a buff for one coupon or through a video and reports the outcome to the callback stored
 * by ShowPopup. Both ways meet in PaidThenHide, which delivers true as the popup hides; hiding it
 * otherwise delivers false. Refresh keeps the use button in step with the coupon count.
 */
#include "game/events/EasterBuyBuffPopup.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/core/HolidayEventManager.h"
#include "game/events/EasterEventCtrl.h"

void EasterBuyBuffPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_useBtn", _useBtn);
  v.Field("_watchAdsBtn", _watchAdsBtn);
}

void EasterBuyBuffPopup::Awake() {
  Popup::Awake();
  engine::Ref<EasterBuyBuffPopup> self(this);
  engine::BindClick(_useBtn, this, &EasterBuyBuffPopup::OnPressUse);
  engine::BindClick(_watchAdsBtn, this, &EasterBuyBuffPopup::OnPressWatchAds);
  HolidayEventManager* events = HolidayEventManager::Instance();
  _easterEventCtrl = events ? events->GetEvent<EasterEventCtrl>() : nullptr;
  if (_easterEventCtrl)
    _easterEventCtrl->onChangeData.Add(this, [self] {
      if (self && self->gameObject().activeInHierarchy()) self->Refresh();
    });
}

void EasterBuyBuffPopup::ShowPopup(std::function<void(bool)> result) {
  engine::Ref<EasterBuyBuffPopup> self(this);
  Popup::ShowPopup([self] {
    if (self) self->Refresh();
  });
  _result = std::move(result);
  Refresh();
}

void EasterBuyBuffPopup::Refresh() {
  const bool coupon = _easterEventCtrl && _easterEventCtrl->GetCouponAmount() >= 1;
  if (_useBtn) _useBtn->SetInteractable(coupon);
  // The button is set at once and again at the end of the frame, which picks up a coupon change
  // made in between. The coroutine is started only while the popup is active.
  if (gameObject().activeInHierarchy()) StartCoroutine(RefreshAtEndOfFrame(this));
}

engine::Routine EasterBuyBuffPopup::RefreshAtEndOfFrame(EasterBuyBuffPopup* self) {
  co_await engine::WaitForEndOfFrame{};
  const bool coupon = self->_easterEventCtrl && self->_easterEventCtrl->GetCouponAmount() >= 1;
  if (self->_useBtn) self->_useBtn->SetInteractable(coupon);
}

void EasterBuyBuffPopup::OnPressUse() {
  // TakeCoupon is the deciding check, whatever state the button shows; if it fails, the popup
  // stays open and nothing is delivered.
  if (!_easterEventCtrl || !_easterEventCtrl->TakeCoupon(1)) return;
  PaidThenHide();
}

void EasterBuyBuffPopup::OnPressWatchAds() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  engine::Ref<EasterBuyBuffPopup> self(this);
  ads->ShowVideo(
      [self] {
        if (self) self->PaidThenHide();
      },
      VIDEO_PLACEMENT);
}

void EasterBuyBuffPopup::PaidThenHide() {
  engine::Ref<EasterBuyBuffPopup> self(this);
  HidePopup([self] {
    if (self) self->Deliver(true);
  });
}

void EasterBuyBuffPopup::Deliver(bool value) {
  // The callback is moved out and cleared before the call, so a second Deliver for the same
  // showing does nothing.
  auto result = std::move(_result);
  _result = nullptr;
  if (result) result(value);
}

void EasterBuyBuffPopup::HidePopup(std::function<void()> callbackOnComplete) {
  engine::Ref<EasterBuyBuffPopup> self(this);
  Popup::HidePopup([self, cb = std::move(callbackOnComplete)] {
    // The caller's callback must come first: on the paid way it delivers true and empties _result,
    // so the false below has no effect. In the reverse order a paid buff would be reported as
    // refused.
    if (cb) cb();
    if (self) self->Deliver(false);
  });
}
