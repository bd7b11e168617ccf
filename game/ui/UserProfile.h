// UserProfile: the home screen's channel name and level bar; a tap opens the settings dialog.
// It listens for renames ("OnChangeName") while enabled.
#pragma once

#include <any>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LevelProcessCtrl.h"

class UserProfile : public engine::Script {
  QUIMBEL_COMPONENT(UserProfile, engine::Script)

 public:
  engine::Ref<engine::Text> _userNameTxt;
  engine::Ref<Qo::LevelProcessCtrl> _levelProcess;
  engine::Ref<engine::Button> _button;

  void Fields(engine::FieldVisitor& v) override;

  bool LoadProfile();  // name and level bar from the profile; true
  void OnChangeName(const std::any& data);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
