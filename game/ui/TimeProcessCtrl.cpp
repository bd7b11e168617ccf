/*
 * Lowers the current value by the frame time on each update. When a value reaches the minimum,
 * OnChangeValue runs the stored callback and disables the component; StartTime and Init enable it
 * for a new countdown.
 */
#include "game/ui/TimeProcessCtrl.h"

#include "engine/core/Time.h"

void TimeProcessCtrl::Update() { SetCurrentValue(CurrentValue() - engine::Time::deltaTime()); }

void TimeProcessCtrl::OnChangeValue(float value) {
  if (value <= _minValue) {
    // The callback is taken out of the field before it runs, so another value at or below the
    // minimum cannot report it again.
    if (auto done = std::move(onDone)) {
      onDone = nullptr;
      done();
    }
    SetEnabled(false);
  }
  Display();
}

void TimeProcessCtrl::StartTime(float time, std::function<void()> callbackOnDone) {
  SetMaxValue(time);
  SetMinValue(0.0f);
  SetCurrentValue(time);
  onDone = std::move(callbackOnDone);
  SetEnabled(true);
}

bool TimeProcessCtrl::Init(float min, float max, float current, std::function<void()> callbackOnDone) {
  SetMaxValue(max);
  SetMinValue(min);
  SetCurrentValue(current);
  onDone = std::move(callbackOnDone);
  SetEnabled(true);
  Display();
  return true;
}
