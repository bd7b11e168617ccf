/*
 * Lets the player end an egg's hatching early or discard the egg. ShowPopup remembers the nest and
 * picks the coupon or the video offer; the button handlers then work on that remembered nest. Both
 * skip paths meet in SkipAndRefreshNest, which changes the saved record through the Easter
 * controller and then redraws the nest, while removal goes through a yes/no popup first.
 */
#include "game/events/EasterEggOptionAdPopup.h"

#include "engine/core/Log.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/core/EasterEggSO.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/SpineUtils.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/NestCtrl.h"
#include "game/ui/AskPopup.h"
#include "game/ui/UIManager.h"

void EasterEggOptionAdPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_removeBtn", _removeBtn);
  v.Field("_watchAdBtn", _watchAdBtn);
  v.Field("_couponBtn", _couponBtn);
  v.Field("_adsObj", _adsObj);
  v.Field("_couponObj", _couponObj);
  v.Field("_eggSkeleton", _eggSkeleton);
  v.Field("_timeProcess", _timeProcess);
}

void EasterEggOptionAdPopup::Awake() {
  Popup::Awake();
  engine::BindClick(_watchAdBtn, this, &EasterEggOptionAdPopup::OnPressWatchAdBtn);
  engine::BindClick(_couponBtn, this, &EasterEggOptionAdPopup::OnPressCouponBtn);
  engine::BindClick(_removeBtn, this, &EasterEggOptionAdPopup::OnPressRemoveBtn);
}

// The controller is looked up on first use and kept. A null result is not kept, so the next call
// tries again.
EasterEventCtrl* EasterEggOptionAdPopup::Easter() {
  if (!_easterEventCtrl)
    if (HolidayEventManager* events = HolidayEventManager::Instance())
      _easterEventCtrl = events->GetEvent<EasterEventCtrl>();
  return _easterEventCtrl.Get();
}

void EasterEggOptionAdPopup::ShowPopup(NestCtrl* nest) {
  Popup::ShowPopup(nullptr);
  _targetNest = nest;
  EasterEventCtrl* easter = Easter();
  // One offer is active at a time: 0 coupons gives the video, 1 or more gives the coupon.
  const bool hasCoupon = easter && easter->GetCouponAmount() > 0;
  if (_adsObj) _adsObj->SetActive(!hasCoupon);
  if (_couponObj) _couponObj->SetActive(hasCoupon);
  if (!nest || !nest->GetUserEasterEgg()) return;
  const UserEasterEgg& egg = *nest->GetUserEasterEgg();
  if (_eggSkeleton) {
    if (!_eggSkeleton->IsValid()) _eggSkeleton->Initialize(false);
    SpineUtils::SetSkins(_eggSkeleton.Get(), {egg.GetSkin()});
  }
  if (_timeProcess) _timeProcess->Init(egg, nullptr);
}

void EasterEggOptionAdPopup::SkipAndRefreshNest() {
  NestCtrl* nest = _targetNest.Get();
  EasterEventCtrl* easter = Easter();
  if (!nest || !nest->GetUserEasterEgg() || !easter) return;
  const UserEasterEgg egg = *nest->GetUserEasterEgg();
  // The controller finds its record by equality, so it gets the egg exactly as the nest holds it.
  // TakeAt is cleared in a second copy, which the nest then shows as hatched.
  easter->SkipEggHatchingTime(egg);
  UserEasterEgg hatched = egg;
  hatched.TakeAt.clear();
  nest->Init(hatched);
}

void EasterEggOptionAdPopup::OnPressWatchAdBtn() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  NestCtrl* nest = _targetNest.Get();
  FirebaseTrackingEvent::LogEvent(std::string("open_egg_") + (nest && nest->EggSo() ? nest->EggSo()->name() : ""));
  engine::Ref<EasterEggOptionAdPopup> self(this);
  ads->ShowVideo(
      [self] {
        // The popup can be gone by the time the video calls back, hence the check through the Ref.
        if (!self) return;
        self->HidePopup(nullptr);
        self->SkipAndRefreshNest();
      },
      SKIP_PLACEMENT);
}

void EasterEggOptionAdPopup::OnPressCouponBtn() {
  EasterEventCtrl* easter = Easter();
  NestCtrl* nest = _targetNest.Get();
  // TakeCoupon tests and spends in one call. If the count fell to 0 after the popup opened,
  // nothing is taken and the nest is just redrawn.
  if (easter && easter->TakeCoupon(1)) {
    SkipAndRefreshNest();
  } else {
    engine::Log::Info("Not enough coupon");
    if (nest) nest->ReFresh();
  }
  HidePopup(nullptr);
}

void EasterEggOptionAdPopup::OnPressRemoveBtn() {
  UIManager* ui = UIManager::Instance();
  AskPopup* ask = ui ? ui->AskPopup() : nullptr;
  if (!ask) return;
  engine::Ref<EasterEggOptionAdPopup> self(this);
  ask->ShowPopup(std::nullopt, [self](bool yes) {
    if (!yes || !self) return;
    NestCtrl* nest = self->_targetNest.Get();
    EasterEventCtrl* easter = self->Easter();
    // The egg to remove is read from the nest, so this comes before SetEmpty.
    if (nest && nest->GetUserEasterEgg() && easter) easter->RemoveEgg(*nest->GetUserEasterEgg());
    if (nest) nest->SetEmpty();
    self->HidePopup(nullptr);
  });
}
