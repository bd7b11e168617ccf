// EasterLoginPopup: the Easter login calendar dialog; registered for the navigator, its behaviour comes with its own
// screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class EasterLoginPopup : public Popup {
  QUIMBEL_COMPONENT(EasterLoginPopup, Popup)
};
