// LevelUpPanel: the level-up dialog of the result screens; registered for the navigator, its behaviour comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class LevelUpPanel : public Popup {
  QUIMBEL_COMPONENT(LevelUpPanel, Popup)
};
