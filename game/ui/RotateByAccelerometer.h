// RotateByAccelerometer: a hanging object that swings with the device's sideways tilt.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

// Swings an object by letting currentAngle chase targetAngle, which follows the device's tilt.
// Both persist between frames, and currentAngle is what gets written to the object.
class RotateByAccelerometer : public engine::Script {
  QUIMBEL_COMPONENT(RotateByAccelerometer, engine::Script)

 public:
  engine::Ref<engine::RectTransform> hangingObject;
  // Share of the gap closed per second of frame time; at 5, a frame of 0.2 s or longer reaches the
  // target at once.
  float swingSpeed = 5.0f;
  float maxRotationAngle = 30.0f;
  engine::Vector3 initialRotation;
  float currentAngle = 0.0f;
  float targetAngle = 0.0f;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;
};
