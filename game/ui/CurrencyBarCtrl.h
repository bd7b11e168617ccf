// CurrencyBarCtrl: the plain base of amount displays (the event currency bar derives from it).
#pragma once

#include <string>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

class CurrencyBarCtrl : public engine::Script {
  QUIMBEL_COMPONENT(CurrencyBarCtrl, engine::Script)

 public:
  engine::Ref<engine::Text> m_CurrencyTxt;
  std::string m_CurrencyName = "Coin";
  bool m_RefreshOnEnable = true;
  int m_CurrentAmount = 0;

  void Fields(engine::FieldVisitor& v) override;

  virtual void OnCurrencyChanged(int currency) { m_CurrentAmount = currency; }
  virtual void Display();  // the amount as a plain decimal
};
