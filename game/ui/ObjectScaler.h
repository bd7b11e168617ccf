// ObjectScaler: shrinks a world object in proportion on screens narrower than an aspect of 0.54.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class ObjectScaler : public engine::Script {
  QUIMBEL_COMPONENT(ObjectScaler, engine::Script)
 public:
  static constexpr float kReferenceWidth = 10.8f;
  float startScale = 1.0f;

 protected:
  void Awake() override { startScale = transform().localScale().x; }
  void Start() override;
};
