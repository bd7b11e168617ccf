// ScreenStartGame: the egg-catch panel's start screen. It shows the player's coupons and hearts
// and leads to a round (a free nest and one heart needed, then the bonus-egg offer), to the
// hatching screen or home.
#pragma once

#include <functional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimatedPanel.h"

class CharacterBasketCtrl;
class EasterEventCtrl;
class FallEggCtrl;

class ScreenStartGame : public AnimatedPanel {
  QUIMBEL_COMPONENT(ScreenStartGame, AnimatedPanel)
 public:
  static constexpr const char* ENTER_EVENT = "enter_easter_event";

  engine::Ref<CharacterBasketCtrl> _characterBasketCtrl;
  engine::Ref<engine::Button> _startBtn;
  engine::Ref<engine::Button> _hatchingBtn;
  engine::Ref<engine::Button> _xBtn;
  engine::Ref<engine::Text> _couponTxt;
  engine::Ref<engine::Text> _heartTxt;
  engine::Ref<FallEggCtrl> _buff;  // the bonus egg kind's template; its object name is handed to the round

  void Fields(engine::FieldVisitor& v) override;

  void ShowIntro(std::function<void()> onCompleted) override;
  void ShowOuttro(std::function<void()> onCompleted) override;
  void RefreshUI();
  void OnPressStartBtn();
  void OnPressHatchingBtn();
  void OnPressXBtn();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Ref<EasterEventCtrl> _easterEventCtrl;
};
