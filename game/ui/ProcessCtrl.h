// ProcessCtrl: a plain value bar drawn as a filled image; onDone runs on every change at or
// above the maximum.
#pragma once

#include <functional>

#include "engine/ui/Image.h"
#include "game/core/BaseProcess.h"

class ProcessCtrl : public Qo::BaseProcess {
  QUIMBEL_COMPONENT(ProcessCtrl, Qo::BaseProcess)

 public:
  std::function<void()> onDone;
  engine::Ref<engine::Image> m_Fill;

  void Fields(engine::FieldVisitor& v) override;
  void SetCurrentValue(float value) override;  // not clamped
  float CurrentValue() const override { return _currentValue; }
  void OnChangeValue(float value) override;
  void Display() override;
};
