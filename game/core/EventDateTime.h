// EventDateTime: one calendar entry; "yyyy" in its texts stands for the current local year.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/text/TimeSpan.h"
#include "game/core/HolidayEventType.h"

struct EventDateTime {
  HolidayEventType EventType = HolidayEventType::None;
  std::string TimeStartEvent = "01/12/yyyy 00:00:00";
  std::string TimeEndEvent = "31/12/yyyy 23:59:59";

  // End of the window minus now; zero when that is not positive or the end cannot be read.
  engine::TimeSpan GetRemainingTime() const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventDateTime, EventType, TimeStartEvent, TimeEndEvent)
