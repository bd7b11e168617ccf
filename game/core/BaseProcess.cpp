/*
 * Stores a bar's clamped value and shows it as a share of the maximum in the horizontal scale.
 */
#include "game/core/BaseProcess.h"

namespace Qo {

void BaseProcess::Fields(engine::FieldVisitor& v) {
  QoBehaviour::Fields(v);
  v.Field("_minValue", _minValue);
  v.Field("_currentValue", _currentValue);
  v.Field("_maxValue", _maxValue);
}

void BaseProcess::SetCurrentValue(float value) {
  // With limits 0 and 10, -3 becomes 0 and 12 becomes 10.
  float v = value < _minValue ? _minValue : value;
  _currentValue = v > _maxValue ? _maxValue : v;
}

void BaseProcess::SetMaxValue(float value) {
  _maxValue = value;
  if (_maxValue < CurrentValue()) SetCurrentValue(CurrentValue());
}

void BaseProcess::LinearlyValue(float newValue, Callback callbackOnComplete) {
  float start = CurrentValue();
  // The old value is read before this line, since the animation needs it as its start.
  SetCurrentValue(newValue);
  UpdateValue(
      start, CurrentValue(), [this](float v) { OnChangeValue(v); }, std::move(callbackOnComplete));
}

void BaseProcess::Display() {
  engine::Vector3 s = transform().localScale();
  float max = MaxValue();
  // A zero maximum shows an empty bar instead of dividing by zero.
  s.x = max != 0.0f ? CurrentValue() / max : 0.0f;
  transform().SetLocalScale(s);
}

}  // namespace Qo
