/*
 * Turns sideways acceleration into a target angle each frame and eases the hanging object's z
 * rotation towards it.
 */
#include "game/ui/RotateByAccelerometer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Input.h"

void RotateByAccelerometer::Fields(engine::FieldVisitor& v) {
  v.Field("hangingObject", hangingObject);
  v.Field("swingSpeed", swingSpeed);
  v.Field("maxRotationAngle", maxRotationAngle);
}

void RotateByAccelerometer::Start() {
  if (hangingObject) initialRotation = hangingObject->localEulerAngles();
}

void RotateByAccelerometer::Update() {
  // The absolute value keeps the clamp's bounds in order when maxRotationAngle is negative, which
  // reverses the swing.
  const float limit = std::abs(maxRotationAngle);
  targetAngle = std::clamp(engine::Input::acceleration().x * maxRotationAngle, -limit, limit);
  // Covers a share of the remaining gap: 0.02 s at speed 5 closes 10 percent. Capping the share at
  // 1 prevents overshoot on long frames.
  currentAngle += (targetAngle - currentAngle) * std::clamp(engine::Time::deltaTime() * swingSpeed, 0.0f, 1.0f);
  if (hangingObject) hangingObject->SetLocalEulerAngles({0, 0, currentAngle});
}
