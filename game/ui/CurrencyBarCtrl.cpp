/*
 * Writes the stored amount to the text only when Display runs; OnCurrencyChanged in this base
 * stores without redrawing.
 */
#include "game/ui/CurrencyBarCtrl.h"

void CurrencyBarCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_CurrencyTxt", m_CurrencyTxt);
  v.Field("_CurrencyName", m_CurrencyName);
  v.Field("_RefreshOnEnable", m_RefreshOnEnable);
  v.Field("_CurrentAmount", m_CurrentAmount);
}

void CurrencyBarCtrl::Display() {
  if (m_CurrencyTxt) m_CurrencyTxt->SetText(std::to_string(m_CurrentAmount));
}
