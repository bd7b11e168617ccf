/*
 * Moves a character after the nearest of several points, once per LateUpdate. The chosen point
 * feeds a latched aim, _lastDesired, which changes only on larger moves; SmoothDamp then steps
 * towards it, carrying _velocity between frames. Changes of _isMoving switch the walk and idle
 * animations and fire the one-shot callbacks.
 */
#include "game/progression/SmoothFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/progression/DecorRoomCharacterCtrl.h"

namespace {
float SqrDistance(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  return engine::Vector3::Dot(d, d);
}
}  // namespace

void SmoothFollow::Fields(engine::FieldVisitor& v) {
  v.Field("_targets", _targets);
  v.Field("_distanceThreshold", _distanceThreshold);
  v.Field("_startMoveThreshold", _startMoveThreshold);
  v.Field("_smoothTime", _smoothTime);
  v.Field("_freezeX", _freezeX);
  v.Field("_freezeY", _freezeY);
  v.Field("_enableFlipX", _enableFlipX);
}

void SmoothFollow::Awake() {
  _character = GetComponent<DecorRoomMode::DecorRoomCharacterCtrl>();
  // The starting x scale is kept with its sign, as the flip in LateUpdate is built from it.
  _originalScaleX = transform().localScale().x;
  if (!_targets.empty()) _currentTarget = _targets.front();
  // Aiming at its own position keeps the character still until a target is farther off than
  // _distanceThreshold.
  _lastDesired = transform().position();
}

void SmoothFollow::AddTarget(engine::Transform* point) {
  if (!point) return;
  for (const auto& t : _targets)
    if (t.Get() == point) return;
  _targets.emplace_back(point);
}

void SmoothFollow::RemoveTarget(engine::Transform* point) {
  std::erase_if(_targets, [point](const engine::Ref<engine::Transform>& t) { return t.Get() == point; });
  if (_currentTarget.Get() == point) _currentTarget = nullptr;
}

// Null entries are skipped, and on equal distances the earlier entry wins. The result is null when
// no entry is live.
engine::Transform* SmoothFollow::NearestTarget() const {
  const engine::Vector3 own = transform().position();
  engine::Transform* nearest = nullptr;
  float best = 0.0f;
  for (const auto& t : _targets) {
    if (!t) continue;
    const float d = SqrDistance(t->position(), own);
    if (!nearest || d < best) {
      nearest = t.Get();
      best = d;
    }
  }
  return nearest;
}

// Steps a critically damped spring, with decay approximating exp(-x). From rest at distance 1,
// with smoothTime 0.3 and a step of 0.02, x is 0.133 and decay 0.875, so the first step covers
// about 0.008 and leaves a velocity near 0.78. The caller must pass the same velocity back each
// time.
engine::Vector3 SmoothFollow::SmoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity,
                                         float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  // Also guards the division by deltaTime below; velocity is left unchanged.
  if (deltaTime <= 0.0f) return current;
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const engine::Vector3 change = current - target;
  const engine::Vector3 originalTo = target;
  const engine::Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  engine::Vector3 output = (current - change) + (change + temp) * decay;
  // A positive product means the step went past the target, so the output snaps to it and the
  // velocity becomes zero.
  if (engine::Vector3::Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

void SmoothFollow::LateUpdate() {
  if (_targets.empty()) return;
  engine::Transform* target = NearestTarget();
  if (!target) return;
  _currentTarget = target;
  const engine::Vector3 aim = target->position();
  // Both sides are squared. At a threshold of 0.5, a target 0.4 from the old aim is ignored (0.16
  // against 0.25), while one 0.6 away replaces it.
  if (SqrDistance(aim, _lastDesired) > _distanceThreshold * _distanceThreshold) _lastDesired = aim;
  engine::Vector3 own = transform().position();
  engine::Vector3 desired = _lastDesired;
  // A frozen axis takes the character's own coordinate, so it adds nothing to the distance and
  // causes no flip.
  if (_freezeX) desired.x = own.x;
  if (_freezeY) desired.y = own.y;
  const bool moving = engine::Vector3::Distance(own, desired) > _startMoveThreshold;
  if (moving && !_isMoving) {
    _isMoving = true;
    if (_character) _character->Walk();
    // The callback is moved out and the member cleared before the call, so it can install a new
    // one without losing it.
    if (auto call = std::move(onStartMove)) {
      onStartMove = nullptr;
      call();
    }
  } else if (!moving && _isMoving) {
    _isMoving = false;
    if (_character) _character->Idle();
    if (auto call = std::move(onStopMove)) {
      onStopMove = nullptr;
      call();
    }
  }
  if (!_isMoving) return;
  // Within the threshold the facing is kept, which avoids flickering when the target is almost
  // straight above or below. The original scale is used for moves to the left.
  if (_enableFlipX && std::fabs(desired.x - own.x) > _startMoveThreshold) {
    engine::Vector3 s = transform().localScale();
    s.x = desired.x > own.x ? -_originalScaleX : _originalScaleX;
    transform().SetLocalScale(s);
  }
  transform().SetPosition(SmoothDamp(own, desired, _velocity, _smoothTime, engine::Time::deltaTime()));
}
