// Qo::QoBehaviour: a component base with short tweens of its own object (_time seconds, the
// editor's ease). The "…Update", rotate and value operations replace their previous tween.
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Qo {

class QoBehaviour : public engine::Script {
  QUIMBEL_COMPONENT(QoBehaviour, engine::Script)

 public:
  using Callback = std::function<void()>;
  float _time = 0.05f;
  int _id = 0;
  engine::Ease ease = engine::Ease::Linear;

  void Fields(engine::FieldVisitor& v) override;

  virtual void MoveToPosition(engine::Vector3 posTarget, Callback callbackOnComplete = {});
  virtual void MoveToPositionUpdate(engine::Vector3 posMoveTo, Callback callbackOnComplete = {});
  virtual void MoveToLocalPosition(engine::Vector3 posTarget, Callback callbackOnComplete = {});
  virtual void MoveToLocalPositionUpdate(engine::Vector3 posMoveTo, Callback callbackOnComplete = {});
  virtual void ScalceTo(engine::Vector3 targetValue, Callback callbackOnComplete = {});
  virtual void ScalceUpdate(engine::Vector3 targetValue, Callback callbackOnComplete = {});
  virtual void RotateTo(engine::Vector3 angleTarget, Callback callbackOnComplete = {});
  virtual void RotateLocalTo(engine::Vector3 angleTarget, Callback callbackOnComplete = {});
  virtual void UpdateValue(float from, float to, std::function<void(float)> callbackOnUpdate,
                           Callback callbackOnComplete = {});
  virtual void UpdateValue(engine::Vector2 from, engine::Vector2 to,
                           std::function<void(engine::Vector2)> callbackOnUpdate, Callback callbackOnComplete = {});
  virtual void UpdateValue(engine::Color from, engine::Color to, std::function<void(engine::Color)> callbackOnUpdate,
                           Callback callbackOnComplete = {});

 protected:
  // Applies the time, ease, target and completion; a cancelling start first kills the tween in _id.
  engine::Tween Configure(engine::Tween tween, Callback callbackOnComplete);
  void Replace(engine::Tween tween, Callback callbackOnComplete);
};

}  // namespace Qo
