// CloudMover: a cloud drifting left while it fades out, then back at its place, again and again.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class CloudMover : public engine::Script {
  QUIMBEL_COMPONENT(CloudMover, engine::Script)
 public:
  engine::Ref<engine::RectTransform> cloudTransform;
  engine::Ref<engine::CanvasGroup> cloudCanvasGroup;
  float moveDistance = 200;
  float moveDuration = 8;

  void Fields(engine::FieldVisitor& v) override;
  void StartMoving();  // one more drift from the recorded place

 protected:
  void Start() override;

 private:
  engine::Vector2 initialPosition;
};
