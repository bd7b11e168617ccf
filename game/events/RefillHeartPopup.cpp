/*
 * Shows how many hearts a video gives and, from the video's callback, adds that number to the
 * Easter event and closes the popup. The label and the grant read the same field, so they agree as
 * long as it isn't changed while the popup is open.
 */
#include "game/events/RefillHeartPopup.h"

#include <string>

#include "game/ads_analytics/AdsManager.h"
#include "game/core/HolidayEventManager.h"
#include "game/events/EasterEventCtrl.h"

void RefillHeartPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_refillBtn", _refillBtn);
  v.Field("_heartAmountTxt", _heartAmountTxt);
  v.Field("_heartAmount", _heartAmount);
}

void RefillHeartPopup::Awake() {
  Popup::Awake();
  engine::BindClick(_refillBtn, this, &RefillHeartPopup::OnPressRefill);
}

void RefillHeartPopup::OnEnable() {
  if (_heartAmountTxt) _heartAmountTxt->SetText("+" + std::to_string(_heartAmount));
}

void RefillHeartPopup::OnPressRefill() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  engine::Ref<RefillHeartPopup> self(this);
  ads->ShowVideo(
      [self] {
        // The popup may be gone when the video ends; without it there is no amount to read.
        if (!self) return;
        HolidayEventManager* events = HolidayEventManager::Instance();
        if (EasterEventCtrl* easter = events ? events->GetEvent<EasterEventCtrl>() : nullptr)
          easter->AddHeart(self->_heartAmount);
        self->HidePopup(nullptr);
      },
      VIDEO_PLACEMENT);
}
