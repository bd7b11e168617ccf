// GamePlayLivePanel: the live-stream screen, an animated screen. ShowPanel records the mode in
// the hand-over cache and activates the screen.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/core/GamePlayMode.h"
#include "game/ui/AnimatedPanel.h"

class GamePlayLivePanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(GamePlayLivePanel, AnimatedPanel)
 public:
  void ShowPanel(GamePlayMode mode);
};
