/*
 * Registers for the remote-fetch notice in Awake, records the current event when the notice comes,
 * and unregisters in OnDestroy so the observer isn't called on a destroyed object.
 */
#include "game/events/ThemeByHolidayEvent.h"

#include "game/core/HolidayEventManager.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"

void ThemeByHolidayEvent::Fields(engine::FieldVisitor& v) { v.Field("_HolidayEventType", m_HolidayEventType); }

void ThemeByHolidayEvent::Awake() {
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnFetchRemote,
                                       Qo::ObserverCallback(this, &ThemeByHolidayEvent::OnFetchRemote));
}

void ThemeByHolidayEvent::OnDestroy() {
  Qo::Observer::Instance().RemoveObserver(ObserverTopic::OnFetchRemote,
                                          Qo::ObserverCallback(this, &ThemeByHolidayEvent::OnFetchRemote));
}

void ThemeByHolidayEvent::OnFetchRemote(const std::any&) {
  // The notice's payload is ignored. If there is no calendar, the event recorded earlier is kept.
  if (HolidayEventManager* calendar = HolidayEventManager::Instance()) currentEvent_ = calendar->GetCurrentEvent();
}
