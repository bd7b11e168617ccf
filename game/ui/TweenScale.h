// TweenScale: grows its object from a start scale after a delay each time it is enabled.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

class TweenScale : public engine::Script {
  QUIMBEL_COMPONENT(TweenScale, engine::Script)
 public:
  engine::Vector3 _startScale{0, 0, 0};
  engine::Vector3 _toScale{1, 1, 1};
  float _time = 0.3f;
  float _delayShow = 0.0f;
  engine::Ease _easeType = engine::Ease::Linear;
  bool _playOnEnable = true;

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
