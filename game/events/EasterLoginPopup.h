// EasterLoginPopup: the Easter login calendar dialog: one slot per day, a marker on today's
// slot and the claim button, both shown only while today is unclaimed. A claim pays a heart
// (through the Easter event's controller), coins (flown to the coin bar once the dialog has
// closed) or a decor item (granted and worn), stamps today's slot and then closes the dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterLoginSlot.h"
#include "game/events/LoginEventCtrl.h"
#include "game/ui/Popup.h"

class EasterLoginPopup : public Popup {
  QUIMBEL_COMPONENT(EasterLoginPopup, Popup)
 public:
  std::vector<engine::Ref<EasterLoginSlot>> _slots;
  engine::Ref<engine::Button> _claimBtn;
  engine::Ref<engine::GameObject> _directIcon;
  engine::Ref<LoginEventCtrl> _loginEventCtrl;

  void Fields(engine::FieldVisitor& v) override;

  // Binds the calendar and sets each slot from its reward and claim; true.
  bool Init(LoginEventCtrl* loginEventCtrl);
  void RefreshUI();
  // The base show; its completion calls the given callback first, then RefreshUI.
  void ShowPopup(std::function<void()> callbackOnComplete) override;
  void OnPressClaimBtn();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static EasterEventCtrl* EasterEvent();  // the running Easter event, or null
  void PayHeart();
  void PayReward(const std::string& reward);
  void HideThenFlyCoins(int coins);
};
