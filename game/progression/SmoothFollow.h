// SmoothFollow: keeps the decoration room's character near the nearest of its target points
// while the room scrolls. Small target moves are ignored; the character walks while it is more
// than a threshold away, damped critically towards the point, and faces where it goes. The
// start and stop callbacks fire once and are cleared.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Vector3.h"

namespace DecorRoomMode {
class DecorRoomCharacterCtrl;
}

class SmoothFollow : public engine::Script {
  QUIMBEL_COMPONENT(SmoothFollow, engine::Script)
 public:
  std::function<void()> onStartMove;
  std::function<void()> onStopMove;
  std::vector<engine::Ref<engine::Transform>> _targets;
  float _distanceThreshold = 0.5f;
  float _startMoveThreshold = 0.1f;
  float _smoothTime = 0.3f;
  bool _freezeX = false;
  bool _freezeY = false;
  bool _enableFlipX = true;

  void Fields(engine::FieldVisitor& v) override;

  bool IsMoving() const { return _isMoving; }
  engine::Transform* CurrentTarget() const { return _currentTarget.Get(); }
  void AddTarget(engine::Transform* point);  // ignored when null or already listed
  void RemoveTarget(engine::Transform* point);

  // The critically damped step of current towards target (no speed limit).
  static engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity,
                                    float smoothTime, float deltaTime);

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Transform* NearestTarget() const;

  engine::Ref<DecorRoomMode::DecorRoomCharacterCtrl> _character;
  float _originalScaleX = 1.0f;
  engine::Vector3 _velocity{};
  bool _isMoving = false;
  engine::Ref<engine::Transform> _currentTarget;
  engine::Vector3 _lastDesired{};
};
