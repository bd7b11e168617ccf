// EasterInfoPopup: the Easter event's information dialog; registered for the navigator, its behaviour comes with its
// own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class EasterInfoPopup : public Popup {
  QUIMBEL_COMPONENT(EasterInfoPopup, Popup)
};
