// HomePopupCtrl: what the home screen announces on every enable, in a fixed order: the
// notification permission and a new follower title at once, then, one after another through
// each dialog's closed event, the daily login, the supermarket announcement and Easter.
#pragma once

#include <deque>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class UnlockModeCtrl;

class HomePopupCtrl : public engine::Script {
  QUIMBEL_COMPONENT(HomePopupCtrl, engine::Script)

 public:
  static constexpr const char* FRIST_SHOW_SUPERMARKET = "FRIST_OPEN_SUPERMARKET";
  static constexpr const char* FRIST_SHOW_PERMISION = "FRIST_SHOW_PERMISION";

  engine::Ref<UnlockModeCtrl> _unlockModeCtrl;
  std::deque<engine::Ref<Popup>> _popups;

  void AddQueue(Popup* popup);
  void PopoutQueue();  // opens the next queued dialog; its close opens the one after
  void ClearQueue();   // an open dialog stays open

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void AskPermission();
  void AnnounceSupermarket(int level);
  void OnSupermarketAnswer(bool accepted);
};
