// EasterOutOfSlotPopup: the Easter dialog shown when every nest is full; registered for the navigator, its behaviour
// comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class EasterOutOfSlotPopup : public Popup {
  QUIMBEL_COMPONENT(EasterOutOfSlotPopup, Popup)
};
