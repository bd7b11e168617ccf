// EasterOutOfSlotPopup: tells the player that every nest is taken. Its button answers true (the
// caller opens the hatching screen); any other close answers false. The answer is given once
// per showing, before the close's own completion runs.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/Popup.h"

class EasterOutOfSlotPopup : public Popup {
  QUIMBEL_COMPONENT(EasterOutOfSlotPopup, Popup)
 public:
  engine::Ref<engine::Button> _removeBtn;
  std::function<void(bool)> _result;  // dropped once answered

  void Fields(engine::FieldVisitor& v) override;

  void ShowPopup(std::function<void(bool)> result);
  using Popup::ShowPopup;
  void HidePopup(std::function<void()> callbackOnComplete) override;

 protected:
  void Awake() override;

 private:
  void Answer(bool value);
};
