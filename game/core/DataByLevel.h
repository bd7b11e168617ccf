// DataByLevel: live-stream numbers by level: followers earned, starting viewers, viewer drift and
// hearts of a finished stream, one range per level.
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "game/core/RangeValue.h"

class DataByLevel : public engine::Asset {
 public:
  std::vector<RangeValue> Followers;
  std::vector<RangeValue> Viewers;
  std::vector<RangeValue> ViewerChange;
  std::vector<RangeValue> FinishedLive;

  void Fields(engine::FieldVisitor& v) {
    v.Field("Followers", Followers);
    v.Field("Viewers", Viewers);
    v.Field("ViewerChange", ViewerChange);
    v.Field("FinishedLive", FinishedLive);
  }

  // The entry at position index (from 0), the last one past the end, the first one below 0; an
  // empty range for an empty list.
  static RangeValue At(const std::vector<RangeValue>& list, int index);
};
