// DecorRoomModePanel: the decoration room screen; registered for the navigator, its behaviour comes with its own
// screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/AnimatedPanel.h"

class DecorRoomModePanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(DecorRoomModePanel, AnimatedPanel)
};
