// RefillHeartPopup: the Easter dialog refilling hearts; registered for the navigator, its behaviour comes with its own
// screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class RefillHeartPopup : public Popup {
  QUIMBEL_COMPONENT(RefillHeartPopup, Popup)
};
