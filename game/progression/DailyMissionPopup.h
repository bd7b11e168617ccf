// DailyMissionPopup: the daily-mission dialog; registered for the navigator, its behaviour comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class DailyMissionPopup : public Popup {
  QUIMBEL_COMPONENT(DailyMissionPopup, Popup)
};
