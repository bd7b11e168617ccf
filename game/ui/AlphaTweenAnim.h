// AlphaTweenAnim: a canvas-group fade played when the object is enabled, and its reverse. A loop
// count of 1 or more fades that many times, 0 or less (except -1) fades again and again, -1
// fades back and forth for ever. It cancels nothing, neither on play nor on disable.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

class AlphaTweenAnim : public engine::Script {
  QUIMBEL_COMPONENT(AlphaTweenAnim, engine::Script)
 public:
  engine::Ease _ease = engine::Ease::Linear;
  int _loopCount = 0;
  float _duration = 0.3f;
  bool _playOnActive = true;
  float _from = 0.0f;
  float _to = 1.0f;
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  void Fields(engine::FieldVisitor& v) override;
  float Duration() const { return _duration; }

  virtual void PlayAnim();
  virtual void Revert();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool HasGroup() const;
};
