// EasterEventPanel: the Easter egg-catch panel; registered for the navigator, its behaviour comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/AnimatedPanel.h"

class EasterEventPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(EasterEventPanel, AnimatedPanel)
};
