// CheatGameManager: the developer cheat panel. It lives only while the developer switch of the
// settings ("/debug/cheatPanel", off in the shipped settings) is on; otherwise it removes itself
// at creation, before doing anything. When on: two taps within _delayTap seconds on its hidden
// trigger open the dialog, tagged objects get a HideElement, and every decor and cooking item
// is granted (nothing is equipped).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

class CheatPopup;

class CheatGameManager : public engine::Script {
  QUIMBEL_COMPONENT(CheatGameManager, engine::Script)
 public:
  static constexpr const char* kSwitch = "/debug/cheatPanel";

  engine::Ref<engine::Button> TriggerBtn;
  engine::Ref<::CheatPopup> CheatPopup;
  std::vector<std::string> SpecialTags;
  float _delayTap = 0.2f;
  int _countTap = 0;
  int _maxTapCount = 2;

  void Fields(engine::FieldVisitor& v) override;

  static bool& IsOn();  // tagged elements shown; false at the start of a run
  static engine::Event<bool>& onChangeState();
  static void ChangeState(bool state);
  static bool Enabled();  // the developer switch

  void OnTap();

 protected:
  void Awake() override;

 private:
  void AddHideElements();
  static void GrantEverything();
};
