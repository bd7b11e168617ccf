// ABTestMode: binds the home start button and the side mode button to the A/B variant
// GO_MAKE_JELLY_FIRST. The look follows the flag as it stood at binding; a start click reads it anew.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/UnlockModeCtrl.h"

class ABTestMode : public engine::Script {
  QUIMBEL_COMPONENT(ABTestMode, engine::Script)
 public:
  engine::Ref<engine::Button> _spmkBtn;  // the side mode button, with an UnlockButton
  engine::Ref<engine::Button> _startBtn;
  engine::Sprite* _spmk = nullptr;
  engine::Sprite* _jelly = nullptr;
  std::vector<engine::Ref<engine::Text>> _spmkTxts;
  std::vector<engine::Ref<engine::Text>> _jellyTxts;
  engine::Ref<UnlockModeCtrl> _unlockMode;
  engine::Ref<engine::Image> _modeIcon;

  void Fields(engine::FieldVisitor& v) override;

  // Sets the side mode's look, binds the start click and locks the side button by level.
  bool InitABTest();

 private:
  void OnStartClick();
  static void ShowTexts(const std::vector<engine::Ref<engine::Text>>& texts, bool show);
};
