// CharInteractState: a tap on the character makes it jump in surprise. A tap is a release that
// the toolkit reports as a click; any other release drops a pending tap.
#pragma once

#include "engine/ui/EventHandlers.h"
#include "game/ui/CharacterBaseState.h"

class CharInteractState : public CharacterBaseState,
                          public engine::IPointerClickHandler,
                          public engine::IPointerUpHandler {
  QUIMBEL_COMPONENT(CharInteractState, CharacterBaseState)
 public:
  bool _canEnter = false;  // a completed tap is pending
  bool _isPlay = true;     // the surprise has not yet completed

  void OnEnter() override;
  void OnExit() override { _canEnter = false; }  // taps during the surprise are dropped
  std::string OnUpdate(float deltaTime) override;
  bool IsSuitable() override;

  void OnPointerClick(engine::PointerEventData&) override { _canEnter = true; }
  void OnPointerUp(engine::PointerEventData&) override { _canEnter = false; }

 protected:
  // A tap left pending when the character was hidden never replays on its return.
  void OnEnable() override { ResetTap(); }
  void OnDisable() override { ResetTap(); }

 private:
  void ResetTap() {
    _canEnter = false;
    _isPlay = true;
  }
};
