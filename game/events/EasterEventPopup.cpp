/*
 * Counts down to the end of the Easter event. Awake reads the end date from the calendar once, and
 * Update formats the remaining time from that stored date.
 */
#include "game/events/EasterEventPopup.h"

#include "game/core/EventDateTimeUtils.h"
#include "game/core/HolidayEventManager.h"
#include "game/events/EasterEventCtrl.h"

void EasterEventPopup::Fields(engine::FieldVisitor& v) {
  Popup::Fields(v);
  v.Field("_timeLeftTxt", _timeLeftTxt);
  v.Field("_slider", _slider);
}

void EasterEventPopup::Awake() {
  Popup::Awake();
  HolidayEventManager* events = HolidayEventManager::Instance();
  const EventDateTime* easter = events ? events->GetEventDateTime(HolidayEventType::Easter) : nullptr;
  // No entry reads as an unreadable end: the earliest date, shown as expired.
  _endDate = EventDateTimeUtils::ConvertStringToDateTime(easter ? easter->TimeEndEvent : std::string());
}

void EasterEventPopup::Update() {
  if (_timeLeftTxt) _timeLeftTxt->SetText(EventDateTimeUtils::FormatTimeLeft(_endDate));
}

void EasterEventPopup::HidePopup(std::function<void()> callbackOnComplete) {
  Popup::HidePopup(std::move(callbackOnComplete));
  // The flag is set right after the base call, without waiting for callbackOnComplete, so
  // NeedShowPopupEvent already answers false while the popup is closing.
  if (HolidayEventManager* manager = HolidayEventManager::Instance())
    if (auto* easter = manager->GetEvent<EasterEventCtrl>()) easter->SetShowPopupEvent(true);
}
