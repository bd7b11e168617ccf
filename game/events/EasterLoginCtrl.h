// EasterLoginCtrl: the Easter login calendar on the home screen; its button opens
// EasterLoginPopup, which it sets up once its progress has loaded.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/events/LoginEventCtrl.h"

class EasterLoginCtrl : public LoginEventCtrl {
  QUIMBEL_COMPONENT(EasterLoginCtrl, LoginEventCtrl)
 public:
  void OnDataLoaded() override;
  void OnPressLoginBtn() override;

 private:
  void CheckRewards() const;
};
