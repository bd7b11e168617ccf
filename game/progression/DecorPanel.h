// DecorPanel: the decor shop screen over the home screen; ShowPanel activates it and plays its
// entry, calling back at the end.
#pragma once

#include <functional>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/ui/AnimatedPanel.h"

class DecorPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(DecorPanel, AnimatedPanel)
 public:
  void ShowPanel(const std::string& directToType, std::function<void()> callback);
};
