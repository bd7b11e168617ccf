// IHolidayEvent: the contract of a seasonal event's controller.
#pragma once

#include "game/core/EventDateTime.h"

class IHolidayEvent {
 public:
  virtual ~IHolidayEvent() = default;
  virtual bool IsTimeEvent() = 0;
  virtual HolidayEventType GetHolidayEventType() = 0;
  virtual EventDateTime GetEventDateTime() = 0;
};
