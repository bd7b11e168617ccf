// FrameBtn: a frame image that is shown while its button is interactable and hidden otherwise.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class FrameBtn : public engine::Script {
  QUIMBEL_COMPONENT(FrameBtn, engine::Script)
 public:
  engine::Ref<engine::Image> _frame;
  bool _lastVal = true;
  engine::Ref<engine::Button> _btn;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;  // a disabled (or missing) frame disables this component for good
  void Update() override;
};
