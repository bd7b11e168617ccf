// StepIconCtrl: one icon of the step bar; its state picks the icon's sprite.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Image.h"
#include "game/cooking_live/StepState.h"

class StepIconCtrl : public engine::Script {
  QUIMBEL_COMPONENT(StepIconCtrl, engine::Script)
 public:
  engine::Ref<engine::Image> _icon;
  StepState _state = StepState::Wait;
  std::vector<engine::Sprite*> _stateSprites;  // indexed by StepState

  void Fields(engine::FieldVisitor& v) override;

  StepState State() const { return _state; }
  // Stores the state and shows its sprite (a missing sprite is logged, the state still kept).
  void SetState(StepState state);
};
