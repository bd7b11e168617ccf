// ScreenStartGame: the start screen of the Easter egg-catch panel; registered for the navigator, its behaviour comes
// with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/AnimatedPanel.h"

class ScreenStartGame : public AnimatedPanel {
  QUIMBEL_COMPONENT(ScreenStartGame, AnimatedPanel)
};
