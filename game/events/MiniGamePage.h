// MiniGamePage: the page of the Easter event dialog that leads straight to the egg-catch panel:
// the home screen's waiting dialogs are dropped and the dialog closes first.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ui/PopupPageCtrl.h"

class MiniGamePage : public PopupPageCtrl {
  QUIMBEL_COMPONENT(MiniGamePage, PopupPageCtrl)
 public:
  engine::Ref<engine::Button> _playBtn;

  void Fields(engine::FieldVisitor& v) override;
  void OnPressPlayBtn();

 protected:
  void Awake() override;
};
