// DecorRoomProcessPopup: the decoration room's progress dialog; registered for the navigator, its behaviour comes with
// its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class DecorRoomProcessPopup : public Popup {
  QUIMBEL_COMPONENT(DecorRoomProcessPopup, Popup)
};
