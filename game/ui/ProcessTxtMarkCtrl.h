// ProcessTxtMarkCtrl: a value bar with "current/maximum" text and a marker riding on the fill.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/BaseProcess.h"

class ProcessTxtMarkCtrl : public Qo::BaseProcess {
  QUIMBEL_COMPONENT(ProcessTxtMarkCtrl, Qo::BaseProcess)

 public:
  engine::Event<> onDone;
  engine::Ref<engine::Image> m_Fill;
  engine::Ref<engine::Text> m_ProcessTxt;
  engine::Ref<engine::RectTransform> m_MarkRect;

  void Fields(engine::FieldVisitor& v) override;
  void SetCurrentValue(float value) override;  // not clamped
  float CurrentValue() const override { return _currentValue; }
  void OnChangeValue(float value) override;
  void Display() override;
};
