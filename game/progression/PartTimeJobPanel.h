// PartTimeJobPanel: the part-time job screen, switched on and off by the navigator; registered for the navigator, its
// behaviour comes with its own screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/AnimatedPanel.h"

class PartTimeJobPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(PartTimeJobPanel, AnimatedPanel)
};
