// MakeHamburgerPanel: the hamburger-making screen. Its entry only activates it (its enabling starts the first step)
// and never calls back; its exit deactivates it.
#pragma once

#include <functional>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/IPanel.h"

class MakeHamburgerPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(MakeHamburgerPanel, engine::Script)
 public:
  void ShowIntro(std::function<void()> onCompleted) override;
  void ShowOuttro(std::function<void()> onCompleted) override;
};
