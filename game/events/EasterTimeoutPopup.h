// EasterTimeoutPopup: the Easter dialog shown when the event has ended; registered for the navigator, its behaviour
// comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class EasterTimeoutPopup : public Popup {
  QUIMBEL_COMPONENT(EasterTimeoutPopup, Popup)
};
