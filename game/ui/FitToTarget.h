// FitToTarget: at the end of its first frame takes the height and/or width of a target rectangle.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

class FitToTarget : public engine::Script {
  QUIMBEL_COMPONENT(FitToTarget, engine::Script)
 public:
  bool _fitW = false;
  bool _fitH = false;
  engine::Ref<engine::RectTransform> _target;
  engine::Ref<engine::RectTransform> _rectTransform;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override { StartCoroutine(FitAtEndOfFrame(this)); }

 private:
  static engine::Routine FitAtEndOfFrame(FitToTarget* self);
};
