// FallEggInfo: one kind of falling egg in the round's pool: its template, how many may fall per
// round (-1: any number), from when and how often.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/events/FallEggCtrl.h"

struct FallEggInfo {
  static constexpr int UNLIMITED = -1;

  engine::Ref<FallEggCtrl> Egg;  // its object name names the kind for the bonus egg
  int LimitAmount = UNLIMITED;
  float SpawnAt = 0.0f;        // seconds after the screen was enabled
  float SpawnInterval = 0.0f;  // least seconds between two eggs of this kind
  int CountEgg = 0;            // still allowed in the running round (-1 unlimited)

  void Fields(engine::FieldVisitor& v) {
    v.Field("Egg", Egg);
    v.Field("LimitAmount", LimitAmount);
    v.Field("SpawnAt", SpawnAt);
    v.Field("SpawnInterval", SpawnInterval);
    v.Field("CountEgg", CountEgg);
  }
};
