// EasterEggOptionAdPopup: the Easter dialog offering an egg for a rewarded video; registered for the navigator, its
// behaviour comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class EasterEggOptionAdPopup : public Popup {
  QUIMBEL_COMPONENT(EasterEggOptionAdPopup, Popup)
};
