// EasterBuyBuffPopup: the Easter dialog selling a mini-game boost; registered for the navigator, its behaviour comes
// with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class EasterBuyBuffPopup : public Popup {
  QUIMBEL_COMPONENT(EasterBuyBuffPopup, Popup)
};
