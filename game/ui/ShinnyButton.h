// ShinnyButton: while enabled, a shine sweeps over the button in cycles (grow, sweep, shrink,
// rest); a non-interactable button shows nothing but keeps checking at each cycle.
#pragma once

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ShinnyButton : public engine::Script {
  QUIMBEL_COMPONENT(ShinnyButton, engine::Script)

 public:
  engine::Ref<engine::Image> _shinny;
  bool _ignoreTimeScale = false;
  float _toScale = 1.2f;
  float _fromScale = 1.0f;
  float _timeScale = 0.7f;
  engine::Ease _scaleEase = engine::Ease::InOutBack;
  float _timeMove = 1.2f;
  float _fromX = 500.0f;
  float _toX = -500.0f;
  engine::Ease _moveEase = engine::Ease::OutCubic;
  float _minDelay = 1.5f;
  float _maxDelay = 1.5f;
  engine::RoutineHandle _coroutine;
  engine::Ref<engine::Button> _btn;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;  // stops the cycles; started tweens run to their end

 private:
  static engine::Routine StartAtEndOfFrame(ShinnyButton* self);
  static engine::Routine Cycle(ShinnyButton* self);
  void SetShineX(float x);
};
