/*
 * Finds the running event by comparing the current time with each calendar window in list order.
 * The calendar pointer must be set first; without it both lookups report nothing.
 */
#include "game/core/HolidayEventManager.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/text/DateTime.h"
#include "game/core/EventDateTimeUtils.h"

HolidayEventType HolidayEventManager::GetCurrentEvent() const {
  if (!_holidayEventCalendarSo) {
    engine::Log::Error("HolidayEventManager has no calendar assigned; no event is on.");
    return HolidayEventType::None;
  }
  engine::DateTime now = engine::DateTime::Now();
  for (const auto& entry : _holidayEventCalendarSo->Events) {
    auto start = EventDateTimeUtils::TryConvert(entry.TimeStartEvent, now.Year());
    auto end = EventDateTimeUtils::TryConvert(entry.TimeEndEvent, now.Year());
    if (!start || !end) {
      engine::Log::Error("Calendar '{}' has an unreadable window for {}.", _holidayEventCalendarSo->path(),
                         ToString(entry.EventType));
      continue;
    }
    // Both ends are inclusive and the first match wins, so when two windows overlap, the entry
    // placed earlier in the calendar decides.
    if (start->Ticks() <= now.Ticks() && now.Ticks() <= end->Ticks()) return entry.EventType;
  }
  return HolidayEventType::None;
}

// The result points into the calendar's own list, so it must not outlive a change to Events.
const EventDateTime* HolidayEventManager::GetEventDateTime(HolidayEventType holidayEventType) const {
  return _holidayEventCalendarSo ? _holidayEventCalendarSo->GetEventDateTimeByEventName(holidayEventType) : nullptr;
}

void HolidayEventManager::Fields(engine::FieldVisitor& v) {
  v.Field("_holidayEventCalendarSo", _holidayEventCalendarSo);
}
