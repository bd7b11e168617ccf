// ScreenMiniGame: the falling-egg mini game screen; registered for the navigator, its behaviour comes with its own
// screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/AnimatedPanel.h"

class ScreenMiniGame : public AnimatedPanel {
  QUIMBEL_COMPONENT(ScreenMiniGame, AnimatedPanel)
};
