#include "game/events/EasterEventCtrl.h"

#include "engine/core/GameObject.h"
#include "game/core/EventDateTimeUtils.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/LevelUtils.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"

void EasterEventCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_easterEventBtn", _easterEventBtn);
  v.Field("_showLv", _showLv);
  v.Field("_maxHeart", _maxHeart);
  v.Field("_nestSlotAmount", _nestSlotAmount);
}

bool EasterEventCtrl::IsTimeEvent() {
  return EventDateTimeUtils::IsNowInTime(_eventDateTime.TimeStartEvent, _eventDateTime.TimeEndEvent);
}

bool EasterEventCtrl::NeedShowPopupEvent() const { return LevelUtils::GetUserLevel() >= _showLv && !_isShowPopupEvent; }

void EasterEventCtrl::Awake() {
  HolidayEventManager* calendar = HolidayEventManager::Instance();
  if (const EventDateTime* entry = calendar ? calendar->GetEventDateTime(HolidayEventType::Easter) : nullptr)
    _eventDateTime = *entry;
  if (!calendar || !IsTimeEvent()) {
    if (_easterEventBtn) engine::Destroy(&_easterEventBtn->gameObject());
    return;
  }
  if (_easterEventBtn) _easterEventBtn->gameObject().SetActive(false);
  calendar->RegisterHolidayEvent(this);
  if (LevelUtils::GetUserLevel() < _showLv) {
    Qo::Observer::Instance().AddObserver(ObserverTopic::OnLvUp, Qo::ObserverCallback(this, &EasterEventCtrl::OnLvUp));
  } else {
    ShowButtonWhenLevelReached();
  }
}

void EasterEventCtrl::OnLvUp(const std::any&) {
  if (LevelUtils::GetUserLevel() < _showLv) return;
  Qo::Observer::Instance().RemoveObserver(ObserverTopic::OnLvUp, Qo::ObserverCallback(this, &EasterEventCtrl::OnLvUp));
  ShowButtonWhenLevelReached();
}

void EasterEventCtrl::ShowButtonWhenLevelReached() {
  if (_easterEventBtn) _easterEventBtn->gameObject().SetActive(true);
}
