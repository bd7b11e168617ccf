// HolidayEventCalendarSO: the yearly calendar of seasonal events, in priority order.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "game/core/EventDateTime.h"

class HolidayEventCalendarSO : public engine::Asset {
 public:
  std::vector<EventDateTime> Events;

  // The first entry of the type; nullptr when there is none.
  const EventDateTime* GetEventDateTimeByEventName(HolidayEventType eventType) const {
    for (const auto& e : Events)
      if (e.EventType == eventType) return &e;
    return nullptr;
  }
};

inline void from_json(const nlohmann::json& j, HolidayEventCalendarSO& so) {
  so.Events = j.value("Events", std::vector<EventDateTime>{});
}
