/*
 * Draws a value bar from BaseProcess: each value set is stored, tested against the maximum and
 * then drawn. Listeners of onDone therefore run before the bar shows the new value.
 */
#include "game/ui/ProcessTxtMarkCtrl.h"

#include "engine/text/StringFormat.h"

void ProcessTxtMarkCtrl::Fields(engine::FieldVisitor& v) {
  BaseProcess::Fields(v);
  v.Field("_Fill", m_Fill);
  v.Field("_ProcessTxt", m_ProcessTxt);
  v.Field("_MarkRect", m_MarkRect);
}

void ProcessTxtMarkCtrl::SetCurrentValue(float value) {
  _currentValue = value;
  OnChangeValue(value);
}

void ProcessTxtMarkCtrl::OnChangeValue(float value) {
  // Fires on each set at or above the maximum, not just on the first one to reach it.
  if (value >= MaxValue()) onDone.Invoke();
  Display();
}

void ProcessTxtMarkCtrl::Display() {
  // A zero maximum gives an empty bar instead of a division by zero.
  float fill = MaxValue() != 0.0f ? CurrentValue() / MaxValue() : 0.0f;
  if (m_Fill) {
    m_Fill->SetFillAmount(fill);
    if (m_MarkRect) {
      auto& fillRect = static_cast<engine::RectTransform&>(m_Fill->transform());
      engine::Vector2 p = m_MarkRect->anchoredPosition();
      // The marker's x is the filled part of the width: a 200 wide fill at 5 of 10 puts it at 100.
      // Its y is kept.
      m_MarkRect->SetAnchoredPosition({fillRect.rect().width * m_Fill->fillAmount(), p.y});
    }
  }
  if (m_ProcessTxt) m_ProcessTxt->SetText(engine::StringFormat("{0:0}/{1:0}", CurrentValue(), MaxValue()));
}
