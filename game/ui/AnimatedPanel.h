// AnimatedPanel: a screen whose entry activates it and plays the intro of every UIAnim under it,
// and whose exit plays their outro, calls back, then deactivates it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/IPanel.h"
#include "game/ui/UIAnimCtrl.h"

class AnimatedPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(AnimatedPanel, engine::Script)
 public:
  void ShowIntro(std::function<void()> onCompleted) override;
  void ShowOuttro(std::function<void()> onCompleted) override;

 protected:
  UIAnimCtrl& AnimCtrl();  // the UIAnims under the screen, inactive ones included, taken at first use

 private:
  std::unique_ptr<UIAnimCtrl> animCtrl_;
};
