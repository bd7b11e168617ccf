// HatchingPanel: the Easter egg-hatching screen; registered for the navigator, its behaviour comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/AnimatedPanel.h"

class HatchingPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(HatchingPanel, AnimatedPanel)
};
