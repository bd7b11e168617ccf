// MissionNotifyCtrl: the completion notices of daily missions. Registered for the home screen;
// until the mission handles report completions its list stays empty and a call shows nothing.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class MissionNotifyCtrl : public engine::Script {
  QUIMBEL_COMPONENT(MissionNotifyCtrl, engine::Script)
 public:
  void ShowMissionComplete() {}
};
