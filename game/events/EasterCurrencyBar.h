// EasterCurrencyBar: the coupon or heart count on the Easter screens, redrawn after each save of
// the Easter record and, when asked, each time it is enabled.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/CurrencyBarCtrl.h"

class EasterEventCtrl;

class EasterCurrencyBar : public CurrencyBarCtrl {
  QUIMBEL_COMPONENT(EasterCurrencyBar, CurrencyBarCtrl)
 public:
  static constexpr const char* COUPON_NAME = "coupon";
  static constexpr const char* HEART_NAME = "heart";

  void Refresh();  // the count named by _CurrencyName; another name keeps the amount shown

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Ref<EasterEventCtrl> _easterEventCtrl;
  engine::Event<>::Token _changeToken = 0;
};
