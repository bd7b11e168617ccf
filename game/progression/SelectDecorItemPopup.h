// SelectDecorItemPopup: the decoration room's item picker dialog; registered for the navigator, its behaviour comes
// with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class SelectDecorItemPopup : public Popup {
  QUIMBEL_COMPONENT(SelectDecorItemPopup, Popup)
};
