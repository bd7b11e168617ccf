// EasterMiniGameSo: the tuning of one falling-egg round: its length, the extra time a video buys,
// the fall-speed factor, the pause between spawn attempts and the reward steps of the count bar.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FieldVisitor.h"
#include "game/ui/ProcessReward.h"

class EasterMiniGameSo : public engine::Asset {
 public:
  float TimeLimit = 30.0f;              // seconds
  float TimeBonus = 10.0f;              // seconds added once by the timeout video
  std::vector<float> SpeedMultipliers;  // the first entry scales every egg's fall
  float SpawnDelay = 0.2f;              // seconds between two spawn attempts
  ::ProcessReward ProcessReward;        // ascending steps; the first at 0

  void Fields(engine::FieldVisitor& v) {
    v.Field("TimeLimit", TimeLimit);
    v.Field("TimeBonus", TimeBonus);
    v.Field("SpeedMultipliers", SpeedMultipliers);
    v.Field("SpawnDelay", SpawnDelay);
    v.Field("ProcessReward", ProcessReward);
  }

  float SpeedMultiplier() const { return SpeedMultipliers.empty() ? 1.0f : SpeedMultipliers.front(); }
  // The content rules a round relies on, as one message naming the broken rule; empty when sound.
  std::string CheckContent() const;
};
