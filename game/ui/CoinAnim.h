// CoinAnim: one coin of the flying-coins pool: pops at its place around the holder and flies
// to a world point.
#pragma once

#include <functional>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

class CoinAnim : public engine::Script {
  QUIMBEL_COMPONENT(CoinAnim, engine::Script)

 public:
  float _timeScale = 0.3f;
  engine::Vector3 _toScale{1, 1, 1};
  engine::Ease _easeScale = engine::Ease::OutBack;
  float _timeMove = 0.5f;
  engine::Ease _easeMove = engine::Ease::InBack;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::RectTransform> _parent;
  engine::Vector2 _originPos;  // local position at creation

  void Fields(engine::FieldVisitor& v) override;

  void Spawn();  // activate at the origin with scale 0 and grow to _toScale
  // Fly to the world point; on arrival: the callback, back to the origin, hide, a haptic pulse.
  void MoveToTarget(engine::Vector2 toTarget, std::function<void()> callbackOnDone);

 protected:
  void Awake() override;
  void OnDisable() override;  // cancels the coin's tweens
};
