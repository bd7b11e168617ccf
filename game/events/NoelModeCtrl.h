// NoelModeCtrl: the home screen's two Christmas buttons (login calendar, Christmas supermarket).
// Init, run once remote configuration has been applied, hides them when the event is off or on
// 1 January, and otherwise opens the calendar when today's gift is still to claim. Tracked, so
// the remote configuration's handling finds it without a walk of the scene.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Tracked.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/NoelLoginPopup.h"

class NoelModeCtrl : public engine::Script, public engine::Tracked<NoelModeCtrl> {
  QUIMBEL_COMPONENT(NoelModeCtrl, engine::Script)
 public:
  engine::Ref<engine::GameObject> _noelLoginBtn;
  engine::Ref<engine::GameObject> _xmasSpmkBtn;

  void Fields(engine::FieldVisitor& v) override;

  bool Init();  // true
  void OnPressNoelLoginBtn();
  // Home's outro, then the Christmas shop.
  void OnPressXMasSpmkBtn();

 protected:
  void Awake() override;

 private:
  NoelLoginPopup* Calendar();  // the scene's calendar, inactive included, found once
  engine::Ref<NoelLoginPopup> calendar_;
};
