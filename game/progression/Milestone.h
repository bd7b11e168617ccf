// Milestone: one marked threshold of a milestone bar, with its reward texts (not read by the bar).
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

struct Milestone {
  float RequiredValue = 0;
  std::vector<std::string> Rewards;

  void Fields(engine::FieldVisitor& v) {
    v.Field("RequiredValue", RequiredValue);
    v.Field("Rewards", Rewards);
  }
};
