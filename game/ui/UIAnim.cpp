/*
 * Wraps the intro and outro components of the object: the buttons are blocked before a play, and
 * its completion hook frees them and then runs the caller's callback. The components and buttons
 * are collected in Awake, and either animation may be missing, in which case the callback runs at
 * once.
 */
#include "game/ui/UIAnim.h"

#include "engine/core/Log.h"

void UIAnim::Fields(engine::FieldVisitor& v) {
  v.Field("_playOnEnable", _playOnEnable);
  v.Field("_blockButtonOnPlay", _blockButtonOnPlay);
  v.Field("_buttons", _buttons);
  v.Field("_intro", _intro);
  v.Field("_outtro", _outtro);
}

IIntro* UIAnim::Intro() {
  // The lookup is repeated while the reference is empty, so this also works before Awake has
  // filled it.
  if (!_intro) _intro = GetComponent<IIntro>();
  return _intro.Get();
}

IOuttro* UIAnim::Outtro() {
  if (!_outtro) _outtro = GetComponent<IOuttro>();
  return _outtro.Get();
}

void UIAnim::Awake() { LoadReferences(); }

void UIAnim::OnEnable() {
  if (_playOnEnable) ShowIntro(nullptr);
}

void UIAnim::LoadReferences() {
  _intro = GetComponent<IIntro>();
  _outtro = GetComponent<IOuttro>();
  _buttons.clear();
  // The list is a snapshot: a button added under the object later is not blocked during a play.
  for (engine::Button* b : GetComponentsInChildren<engine::Button>(true)) _buttons.emplace_back(b);
}

void UIAnim::ShowIntro(std::function<void()> callbackOnComplete) {
  IIntro* intro = Intro();
  if (!intro) {
    if (callbackOnComplete) callbackOnComplete();
    return;
  }
  if (_blockButtonOnPlay) SetButtonsInteractable(false);
  // Activation plays one intro by itself (OnEnable); the call below restarts it with the hook.
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  engine::Ref<UIAnim> self(this);
  // Fetched again because activation can run Awake, which reassigns _intro.
  intro = Intro();
  if (!intro) return;
  intro->ShowIntro([self, callbackOnComplete] {
    // The buttons are freed before the caller's callback, so a callback that blocks them again or
    // starts another play has the last word.
    if (self) self->OnIntroComplete();
    if (callbackOnComplete) callbackOnComplete();
  });
}

void UIAnim::ShowOutro(std::function<void()> callbackOnComplete) {
  IOuttro* outtro = Outtro();
  if (!outtro) {
    if (callbackOnComplete) callbackOnComplete();
    return;
  }
  if (_blockButtonOnPlay) SetButtonsInteractable(false);
  engine::Ref<UIAnim> self(this);
  outtro->ShowOutro([self, callbackOnComplete] {
    if (self) self->OnOutroComplete();
    if (callbackOnComplete) callbackOnComplete();
  });
}

void UIAnim::OnIntroComplete() {
  // This enables every live button in the list, including one that was non-interactable before the
  // play.
  if (_blockButtonOnPlay) SetButtonsInteractable(true);
}

void UIAnim::OnOutroComplete() {
  if (_blockButtonOnPlay) SetButtonsInteractable(true);
}

void UIAnim::SetButtonsInteractable(bool interactable) {
  for (const auto& button : _buttons) {
    // A destroyed button is reported and skipped, so the others still change.
    if (!button) {
      engine::Log::Warning("Button is destroyed");
      continue;
    }
    button->SetInteractable(interactable);
  }
}
