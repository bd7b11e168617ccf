// MakeJellyPanel: the jelly-making screen; registered for the navigator, its behaviour comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/AnimatedPanel.h"

class MakeJellyPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(MakeJellyPanel, AnimatedPanel)
};
