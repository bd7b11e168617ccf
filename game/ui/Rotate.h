// Rotate: a steady spin of 100 degrees per second about the vertical axis.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"

class Rotate : public engine::Script {
  QUIMBEL_COMPONENT(Rotate, engine::Script)
 public:
  static constexpr float kDegreesPerSecond = 100.0f;
  engine::Vector3 angle{};

 protected:
  void Start() override;
  void Update() override;
};
