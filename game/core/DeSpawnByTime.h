// DeSpawnByTime: returns its object to the pool "time" seconds of game time after each enable.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class DeSpawnByTime : public engine::Script {
  QUIMBEL_COMPONENT(DeSpawnByTime, engine::Script)
 public:
  float time = 1.0f;
  void Fields(engine::FieldVisitor& v) override { v.Field("time", time); }

 protected:
  void OnEnable() override;

 private:
  static engine::Routine WaitAndDespawn(DeSpawnByTime* self, float seconds);
};
