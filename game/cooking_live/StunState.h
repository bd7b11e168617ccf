// StunState ("stun"): goes straight back to idle. It keeps the accelerometer reading, refreshed
// every shakeCheckInterval seconds; nothing compares it with shakeThreshold. No state leads here.
#pragma once

#include "engine/core/Vector3.h"
#include "game/cooking_live/CharBaseState.h"

class StunState : public CharBaseState {
  QUIMBEL_COMPONENT(StunState, CharBaseState)
 public:
  float shakeThreshold = 2.0f;
  float shakeCheckInterval = 0.1f;

  StunState();
  void Fields(engine::FieldVisitor& v) override;
  std::string Execute(float) override;
  bool IsSuitable() override { return true; }
  engine::Vector3 LastAcceleration() const { return lastAcceleration; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 lastAcceleration;
  float shakeTimer = 0;
};
