// JellyDecorPanel: the mold-and-plate chooser; an animated screen that nothing in the game opens.
#pragma once

#include <map>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/cooking_live/JellyStep.h"
#include "game/ui/AnimatedPanel.h"

class JellyDecorPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(JellyDecorPanel, AnimatedPanel)
 public:
  // Activates the screen; the choices are not used.
  void ShowPanel(const std::map<JellyStep, std::string>& jellySteps);
};
