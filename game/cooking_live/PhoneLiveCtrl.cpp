/*
 * Each frame the charm is tilted by the scroll view's speed, and a tap plays one random animation
 * on the model. The _canPlayAnim flag shuts out taps while that animation plays; its completion
 * callback starts the looping idle and lets taps in again.
 */
#include "game/cooking_live/PhoneLiveCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"

void PhoneLiveCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_scrollRect", _scrollRect);
  v.Field("_charm", _charm);
  v.Field("_modelSelector", _modelSelector);
  v.Field("_animList", _animList);
  v.Field("_convertAngle", _convertAngle);
  v.Field("_minAngle", _minAngle);
  v.Field("_maxAngle", _maxAngle);
}

void PhoneLiveCtrl::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(this, [this] { OnTap(); });
}

float PhoneLiveCtrl::CharmAngle(float velocityX) const {
  // Below _convertAngle the angle grows with the square of the speed and keeps its sign: at 40000,
  // a speed of 600 gives 600 × 0.015 = 9, while 1000 gives 25, clamped to 10. A zero divisor
  // leaves the speed unscaled.
  const float k = _convertAngle != 0 ? std::min(std::fabs(velocityX / _convertAngle), 1.0f) : 1.0f;
  return std::clamp(velocityX * k, _minAngle, _maxAngle);
}

void PhoneLiveCtrl::Update() {
  if (!_scrollRect || !_charm) return;
  _charm->SetLocalEulerAngles({0, 0, CharmAngle(_scrollRect->velocity().x)});
}

std::string PhoneLiveCtrl::GetRandAnim() {
  if (_animList.empty()) {
    engine::Log::Error("PhoneLiveCtrl on '{}' has no animations to play", path());
    return "";
  }
  if (_animList.size() == 1) return _animList[0];
  int index = _lastIndex;
  while (index == _lastIndex) index = engine::Random::Range(0, static_cast<int>(_animList.size()));
  _lastIndex = index;
  return _animList[static_cast<std::size_t>(index)];
}

void PhoneLiveCtrl::OnTap() {
  if (!_canPlayAnim || !_modelSelector) return;
  const std::string anim = GetRandAnim();
  if (anim.empty()) return;
  _canPlayAnim = false;
  engine::Ref<PhoneLiveCtrl> self(this);
  _modelSelector->PlayAnimByName(anim, false, [self] {
    if (!self) return;
    if (self->_modelSelector) self->_modelSelector->PlayAnimByName("idle", true);
    self->_canPlayAnim = true;
  });
}
