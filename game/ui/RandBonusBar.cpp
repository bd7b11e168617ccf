/*
 * Sweeps a pointer along a bar with an endless chain of tweens and maps its position to a segment
 * and that segment's multiplier. RunPoint places the pointer, has CurrentIndex work out _runRange,
 * then starts the first Leg; each finished leg starts the opposite one. Update asks for the
 * segment each frame and pulses its rect on a change, independently of the sweep.
 */
#include "game/ui/RandBonusBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void RandBonusBar::Fields(engine::FieldVisitor& v) {
  v.Field("_sliderBar", _sliderBar);
  v.Field("_point", _point);
  v.Field("_bonusRects", _bonusRects);
  v.Field("_offset", _offset);
  v.Field("_bonuses", _bonuses);
  v.Field("_pointEaseType", _pointEaseType);
  v.Field("_moveTime", _moveTime);
  v.Field("_timeScaleBonus", _timeScaleBonus);
  v.Field("_toScaleBonus", _toScaleBonus);
  v.Field("_bonusEaseType", _bonusEaseType);
}

void RandBonusBar::Awake() { RunPoint(); }

float RandBonusBar::PointX() const { return _point ? _point->rectTransform()->anchoredPosition().x : 0.0f; }

void RandBonusBar::SetPointX(float x) {
  if (!_point) return;
  engine::RectTransform* r = _point->rectTransform();
  r->SetAnchoredPosition({x, r->anchoredPosition().y});
}

int RandBonusBar::CurrentIndex() {
  const float width = _sliderBar ? _sliderBar->rectTransform()->sizeDelta().x : 0.0f;
  _runRange = width / 2.0f - _offset;
  const int n = static_cast<int>(_bonuses.size());
  if (n == 0 || _runRange <= 0.0f) return 0;
  const float w = 2.0f * _runRange / static_cast<float>(n);
  // Shifts x so that the sweep's left end is 0, then counts whole segments. With width 440, offset
  // 20 and 5 bonuses, _runRange is 200 and w is 80, so x = -30 gives 170 / 80 = 2.125, segment 2.
  const float raw = std::trunc((PointX() + _runRange) / w);
  // The clamp covers both ends: the start at the bar's edge lies left of the range, and the right
  // turning point divides to exactly n.
  return static_cast<int>(std::clamp(raw, 0.0f, static_cast<float>(n - 1)));
}

float RandBonusBar::GetCurrentBonus() {
  const int index = CurrentIndex();
  // CurrentIndex returns 0 for an empty list too, so this test must come before the indexing.
  if (_bonuses.empty()) {
    engine::Log::Error("RandBonusBar on '{}' has no bonuses", path());
    return 1.0f;
  }
  return _bonuses[index];
}

void RandBonusBar::RunPoint() {
  engine::Tweens::Kill(_tweenId);
  if (_sliderBar) SetPointX(-_sliderBar->rectTransform()->rect().width / 2.0f);
  // Has to run before Leg, which takes its end point from _runRange.
  CurrentIndex();  // refreshes _runRange
  Leg(true);
}

void RandBonusBar::StopPoint() {
  if (_point) engine::Tweens::Kill(&_point->gameObject());
}

// The tween reads and moves the pointer through a Ref, so once this component is gone the
// callbacks do nothing and no further leg starts.
void RandBonusBar::Leg(bool right) {
  if (!_point) return;
  engine::Ref<RandBonusBar> self(this);
  engine::Tween leg = engine::Tweens::To([self] { return self ? self->PointX() : 0.0f; },
                                         [self](float x) {
                                           if (self) self->SetPointX(x);
                                         },
                                         right ? _runRange : -_runRange, _moveTime)
                          .SetEase(_pointEaseType)
                          .SetTarget(&_point->gameObject())
                          .OnComplete([self, right] {
                            if (self) self->Leg(!right);
                          });
  _tweenId = leg.id();
}

void RandBonusBar::Update() {
  const int index = CurrentIndex();
  if (index == _curIndex) return;
  // Recorded before the rect is checked, so a segment without a rect is skipped once and not
  // retried each frame.
  _curIndex = index;
  if (index >= static_cast<int>(_bonusRects.size()) || !_bonusRects[index]) return;
  engine::Transform& rect = *_bonusRects[index];
  // Grows, then shrinks back, each taking _timeScaleBonus: with 0.2 the pulse lasts 0.4 s.
  engine::Tweens::NewSequence()
      .Append(engine::Tweens::Scale(rect, engine::Vector3{1, 1, 1} * _toScaleBonus, _timeScaleBonus)
                  .SetEase(_bonusEaseType))
      .Append(engine::Tweens::Scale(rect, engine::Vector3{1, 1, 1}, _timeScaleBonus).SetEase(_bonusEaseType));
}
