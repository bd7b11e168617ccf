// MarkObjectAnim: a selection marker that glides to the centre of its new parent, keeping its scale.
#pragma once

#include "engine/tween/Ease.h"
#include "game/ui/MarkObject.h"

class MarkObjectAnim : public MarkObject {
  QUIMBEL_COMPONENT(MarkObjectAnim, MarkObject)
 public:
  float _timeMove = 0.2f;
  engine::Ease _ease = engine::Ease::Linear;

  void Fields(engine::FieldVisitor& v) override;
  void UpdateTransform() override;
};
