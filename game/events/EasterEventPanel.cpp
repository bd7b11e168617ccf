/*
 * Sequences the Easter screens by chaining callbacks: one screen's outro finishes before the
 * other's intro begins. ShowIntro runs the entry transition and then the start screen, with the
 * basket character animated alongside. The callbacks hold a Ref to the panel and stop if it has
 * been destroyed meanwhile.
 */
#include "game/events/EasterEventPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/AnimatorExtension.h"
#include "game/events/CharacterBasketCtrl.h"
#include "game/events/ScreenMiniGame.h"
#include "game/events/ScreenStartGame.h"

void EasterEventPanel::Fields(engine::FieldVisitor& v) {
  v.Field("_transitionAnim", _transitionAnim);
  v.Field("_characterBasketCtrl", _characterBasketCtrl);
  v.Field("_screenStartGame", _screenStartGame);
  v.Field("_screenMiniGame", _screenMiniGame);
}

::ScreenStartGame* EasterEventPanel::ScreenStartGame() {
  // The leading :: is needed because inside this class the plain name means this method, not the
  // screen's type.
  if (!_screenStartGame) _screenStartGame = GetComponentInChildren<::ScreenStartGame>(true);
  return _screenStartGame.Get();
}

::ScreenMiniGame* EasterEventPanel::ScreenMiniGame() {
  if (!_screenMiniGame) _screenMiniGame = GetComponentInChildren<::ScreenMiniGame>(true);
  return _screenMiniGame.Get();
}

void EasterEventPanel::ShowIntro(std::function<void()>) {
  gameObject().SetActive(true);
  // Both screens are switched off first, so neither is visible from an earlier visit while the
  // transition plays.
  if (auto* start = ScreenStartGame()) start->gameObject().SetActive(false);
  if (auto* round = ScreenMiniGame()) round->gameObject().SetActive(false);
  // An earlier entry leaves the animator disabled in its last callback, so it is enabled again
  // before Play.
  if (_transitionAnim) _transitionAnim->SetEnabled(true);
  if (_characterBasketCtrl) _characterBasketCtrl->PlayAnim("transition", true);
  engine::Ref<EasterEventPanel> self(this);
  AnimatorExtension::Play(_transitionAnim.Get(), TRANSITION_STATE, [self] {
    if (!self) return;
    auto* start = self->ScreenStartGame();
    if (!start) return;
    start->ShowIntro([self] {
      if (!self) return;
      if (self->_transitionAnim) self->_transitionAnim->SetEnabled(false);
      if (self->_characterBasketCtrl) self->_characterBasketCtrl->PlayAnim("idle", true);
    });
  });
}

void EasterEventPanel::ShowOuttro(std::function<void()> onCompleted) {
  if (auto* start = ScreenStartGame()) {
    start->ShowOuttro(std::move(onCompleted));
  } else if (onCompleted) {
    // Without a start screen there is no outro to wait for, so the callback runs at once and the
    // caller is not left waiting.
    onCompleted();
  }
}

void EasterEventPanel::ShowScreenPlayGame() {
  engine::Ref<EasterEventPanel> self(this);
  auto play = [self] {
    if (!self) return;
    if (auto* round = self->ScreenMiniGame()) round->ShowIntro(nullptr);
  };
  // The round waits for the start screen's outro; if that screen is absent it begins immediately.
  if (auto* start = ScreenStartGame()) {
    start->ShowOuttro(play);
  } else {
    play();
  }
}

void EasterEventPanel::ShowScreenStartGame() {
  gameObject().SetActive(true);
  engine::Ref<EasterEventPanel> self(this);
  auto back = [self] {
    if (!self) return;
    if (auto* start = self->ScreenStartGame()) start->ShowIntro(nullptr);
  };
  // The same handover in reverse: the round's outro first, then the start screen's intro.
  if (auto* round = ScreenMiniGame()) {
    round->ShowOuttro(back);
  } else {
    back();
  }
}
