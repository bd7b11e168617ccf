// EasterEventPanel: the Easter mini game's full screen. It holds the start screen and the round
// screen and the basket character both use. Entering it plays the entry transition, then the
// start screen; the round and the start screen hand over to each other through it.
#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/IPanel.h"

class CharacterBasketCtrl;
class ScreenStartGame;
class ScreenMiniGame;

class EasterEventPanel : public engine::Script, public IPanel {
  QUIMBEL_COMPONENT(EasterEventPanel, engine::Script)
 public:
  static constexpr const char* TRANSITION_STATE = "easter-event-transition";

  engine::Ref<engine::Animator> _transitionAnim;
  engine::Ref<CharacterBasketCtrl> _characterBasketCtrl;
  engine::Ref<::ScreenStartGame> _screenStartGame;
  engine::Ref<::ScreenMiniGame> _screenMiniGame;

  void Fields(engine::FieldVisitor& v) override;

  // The assigned screen, else the first one among the children (inactive included), kept.
  ::ScreenStartGame* ScreenStartGame();
  ::ScreenMiniGame* ScreenMiniGame();

  void ShowIntro(std::function<void()> onCompleted) override;  // the callback is not used
  void ShowOuttro(std::function<void()> onCompleted) override;
  void ShowScreenPlayGame();
  void ShowScreenStartGame();
};
