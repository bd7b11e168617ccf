// UIAnim: plays the intro and outro components of its object and keeps the buttons under it
// non-interactable while one runs.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/IIntro.h"
#include "game/ui/IOuttro.h"

class UIAnim : public engine::Script {
  QUIMBEL_COMPONENT(UIAnim, engine::Script)

 public:
  bool _playOnEnable = true;
  bool _blockButtonOnPlay = true;
  std::vector<engine::Ref<engine::Button>> _buttons;  // the subtree's buttons, taken at creation
  engine::Ref<IIntro> _intro;
  engine::Ref<IOuttro> _outtro;

  void Fields(engine::FieldVisitor& v) override;

  IIntro* Intro();  // looked up on the object when the field is empty, then kept
  IOuttro* Outtro();

  // Plays the intro (activating the object when it is inactive in itself); without an intro
  // the callback runs at once and nothing else happens.
  virtual void ShowIntro(std::function<void()> callbackOnComplete);
  // Plays the outro; the object is never activated nor deactivated.
  virtual void ShowOutro(std::function<void()> callbackOnComplete);

 protected:
  void Awake() override;
  void OnEnable() override;
  virtual void LoadReferences();
  virtual void OnIntroComplete();
  virtual void OnOutroComplete();

 private:
  void SetButtonsInteractable(bool interactable);
};
