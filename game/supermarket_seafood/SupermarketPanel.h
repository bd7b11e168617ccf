// SupermarketPanel: the supermarket shopping screen. At its creation it ends the first-run
// tutorial; ShowPanel activates it.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/ui/AnimatedPanel.h"

class SupermarketPanel : public AnimatedPanel {
  QUIMBEL_COMPONENT(SupermarketPanel, AnimatedPanel)
 public:
  virtual void ShowPanel();

 protected:
  void Awake() override;
};
