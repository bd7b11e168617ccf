/*
 * Names idle at every Execute, while Start and Update separately sample the accelerometer on a
 * timer.
 */
#include "game/cooking_live/StunState.h"

#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "game/cooking_live/StateMachine.h"

StunState::StunState() {
  _stateName = StateMachine::StunState;
  _nextStates = {StateMachine::IdleState};
}

void StunState::Fields(engine::FieldVisitor& v) {
  CharBaseState::Fields(v);
  v.Field("shakeThreshold", shakeThreshold);
  v.Field("shakeCheckInterval", shakeCheckInterval);
}

std::string StunState::Execute(float) { return StateMachine::IdleState; }

void StunState::Start() { lastAcceleration = engine::Input::acceleration(); }

void StunState::Update() {
  shakeTimer += engine::Time::deltaTime();
  if (shakeTimer < shakeCheckInterval) return;
  // The excess is dropped, not carried over: with an interval of 0.1 and frames of 0.04 seconds, a
  // reading comes every third frame, after 0.12 seconds.
  shakeTimer = 0;
  lastAcceleration = engine::Input::acceleration();
}
