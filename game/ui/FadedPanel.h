// FadedPanel: a screen whose entry activates it, fades its canvas group in and calls back after
// the fade's duration; its exit waits the same duration, calls back, then deactivates it.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/IPanel.h"

class FadedPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(FadedPanel, engine::Script)
 public:
  engine::Ref<engine::CanvasGroup> _canvasGroup;  // the screen's own group when empty
  float _fadeDuration = 0.3f;

  void Fields(engine::FieldVisitor& v) override;
  void ShowIntro(std::function<void()> onCompleted) override;
  void ShowOuttro(std::function<void()> onCompleted) override;

 private:
  engine::Tween fade_;
};
