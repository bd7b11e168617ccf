// TimeProcessCtrl: a countdown bar that empties with game time and reports once at its bound.
#pragma once

#include "game/ui/ProcessCtrl.h"

class TimeProcessCtrl : public ProcessCtrl {
  QUIMBEL_COMPONENT(TimeProcessCtrl, ProcessCtrl)

 public:
  void OnChangeValue(float value) override;
  virtual void StartTime(float time, std::function<void()> callbackOnDone);
  bool Init(float min, float max, float current, std::function<void()> callbackOnDone);

 protected:
  void Update() override;
};
