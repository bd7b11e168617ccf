// ObjectScaler: shrinks a world object in proportion on screens narrower than an aspect of 0.54.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"

class ObjectScaler : public engine::MonoBehaviour {
  QUIMBEL_COMPONENT(ObjectScaler, engine::MonoBehaviour)
 public:
  static constexpr float kReferenceWidth = 10.8f;
  float startScale = 1.0f;

 protected:
  void Awake() override { startScale = transform().localScale().x; }
  void Start() override;
};
