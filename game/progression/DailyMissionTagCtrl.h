// DailyMissionTagCtrl: the special day's tag on the mission screen: the child named after the
// tag is shown, the others hidden.
#pragma once

#include <string>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class DailyMissionTagCtrl : public engine::Script {
  QUIMBEL_COMPONENT(DailyMissionTagCtrl, engine::Script)
 public:
  void ActiveTag(const std::string& tagName);  // an unknown tag logs a warning and shows none
  const std::string& ActiveTagName() const { return active_; }

 private:
  std::string active_;
};
