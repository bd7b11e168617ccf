// MakeSeaFoodPanel: the seafood screen; the navigator only switches it on and off, so its entry
// and exit do nothing.
#pragma once

#include <functional>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/IPanel.h"

class MakeSeaFoodPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(MakeSeaFoodPanel, engine::Script)
 public:
  void ShowIntro(std::function<void()>) override {}
  void ShowOuttro(std::function<void()>) override {}
};
