/*
 * Stores each new value first, then OnChangeValue runs onDone if due and redraws: 30 of 40 fills
 * 0.75, and a maximum of 0 fills nothing.
 */
#include "game/ui/ProcessCtrl.h"

void ProcessCtrl::Fields(engine::FieldVisitor& v) {
  BaseProcess::Fields(v);
  v.Field("_Fill", m_Fill);
}

void ProcessCtrl::SetCurrentValue(float value) {
  _currentValue = value;
  OnChangeValue(value);
}

void ProcessCtrl::OnChangeValue(float value) {
  if (value >= MaxValue() && onDone) onDone();
  Display();
}

void ProcessCtrl::Display() {
  if (m_Fill) m_Fill->SetFillAmount(MaxValue() != 0.0f ? CurrentValue() / MaxValue() : 0.0f);
}
