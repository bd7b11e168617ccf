// Qo::BaseProcess: the base of value bars — a current value clamped to [_minValue, _maxValue],
// a display minimum of its own, and changes that are stored at once and shown animated.
#pragma once

#include "game/core/QoBehaviour.h"

namespace Qo {

class BaseProcess : public QoBehaviour {
  QUIMBEL_COMPONENT(BaseProcess, QoBehaviour)

 public:
  float _minValue = 0.0f;
  float _currentValue = 0.0f;
  float _maxValue = 0.0f;

  void Fields(engine::FieldVisitor& v) override;

  virtual void SetMinValue(float value) { minValue_ = value; }
  virtual float MinValue() const { return minValue_; }
  virtual void SetCurrentValue(float value);
  virtual float CurrentValue() const { return _currentValue; }
  virtual void SetMaxValue(float value);
  virtual float MaxValue() const { return _maxValue; }
  // Stores newValue (clamped) now and animates the display from the old value to it.
  virtual void LinearlyValue(float newValue, Callback callbackOnComplete = {});
  virtual void OnChangeValue(float value) = 0;
  virtual void Display();  // horizontal scale = current / maximum

 private:
  float minValue_ = 0.0f;
};

}  // namespace Qo
