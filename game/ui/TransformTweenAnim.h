// TransformTweenAnim: one configurable scale, move or rotate tween of its object, played when the
// object is enabled and reversible. A loop count of 1 or more plays that many times from the
// start value; 0 or a negative count other than -1 repeats for ever; -1 repeats for ever back
// and forth (Pingpong) or from the start (Clamp).
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class TransformTweenAnim : public engine::Script {
  QUIMBEL_COMPONENT(TransformTweenAnim, engine::Script)
 public:
  enum class TweenType { Scale = 0, Move = 1, LocalMove = 2, Rotate = 3, LocalRotate = 4 };
  enum class LoopType { Pingpong = 0, Clamp = 1 };

  TweenType _type = TweenType::Scale;
  engine::Ease _ease = engine::Ease::Linear;
  LoopType _loopType = LoopType::Pingpong;
  int _loopCount = 0;
  float _duration = 0.3f;
  bool _playOnActive = true;
  engine::Vector3 _fromValue{};
  engine::Vector3 _toValue{};
  engine::Ref<engine::RectTransform> _rectTransform;

  void Fields(engine::FieldVisitor& v) override;

  virtual void PlayAnim();
  virtual void Revert();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween AnchoredTween(engine::Vector3 from, engine::Vector3 to);
  void ApplyLoops(engine::Tween& tween) const;
};

QUIMBEL_ENUM_NAMES(TransformTweenAnim::TweenType, {TransformTweenAnim::TweenType::Scale, "Scale"},
                   {TransformTweenAnim::TweenType::Move, "Move"},
                   {TransformTweenAnim::TweenType::LocalMove, "LocalMove"},
                   {TransformTweenAnim::TweenType::Rotate, "Rotate"},
                   {TransformTweenAnim::TweenType::LocalRotate, "LocalRotate"})
QUIMBEL_ENUM_NAMES(TransformTweenAnim::LoopType, {TransformTweenAnim::LoopType::Pingpong, "Pingpong"},
                   {TransformTweenAnim::LoopType::Clamp, "Clamp"})
