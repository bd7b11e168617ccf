// DailyMissionNotice: the daily-mission button's badge, shown exactly while today's mission
// reward has not been claimed.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class DailyMissionNotice : public engine::Script {
  QUIMBEL_COMPONENT(DailyMissionNotice, engine::Script)
 public:
  void Check();  // re-evaluates the badge

 protected:
  void OnEnable() override { Check(); }
};
