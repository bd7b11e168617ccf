// LoginEventSO: an event login calendar's rewards, one per day in day order, and its window
// ("dd/MM/yyyy HH:mm:ss", "yyyy" standing for the current year). The asset's name keys the
// calendar's saved progress.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"

class LoginEventSO : public engine::Asset {
 public:
  std::vector<std::string> Rewards;
  std::string TimeStartEvent = "01/12/yyyy 00:00:00";
  std::string TimeEndEvent = "31/12/yyyy 23:59:59";

  void Fields(engine::FieldVisitor& v) {
    v.Field("Rewards", Rewards);
    v.Field("TimeStartEvent", TimeStartEvent);
    v.Field("TimeEndEvent", TimeEndEvent);
  }
  std::string ToString() const { return name() + " (LoginEventSO)"; }
};
