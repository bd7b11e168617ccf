/*
 * Shows the coupon or heart amount held by the registered Easter controller. Awake looks the
 * controller up once and subscribes Refresh to its onChangeData; OnDestroy unsubscribes with the
 * token kept from that call.
 */
#include "game/events/EasterCurrencyBar.h"

#include "game/core/HolidayEventManager.h"
#include "game/events/EasterEventCtrl.h"

void EasterCurrencyBar::Awake() {
  HolidayEventManager* events = HolidayEventManager::Instance();
  _easterEventCtrl = events ? events->GetEvent<EasterEventCtrl>() : nullptr;
  // There is no later retry: without a controller here, Refresh keeps returning early.
  if (!_easterEventCtrl) return;
  engine::Ref<EasterCurrencyBar> self(this);
  _changeToken = _easterEventCtrl->onChangeData.Add(this, [self] {
    if (self) self->Refresh();
  });
}

void EasterCurrencyBar::OnEnable() {
  if (m_RefreshOnEnable) Refresh();
}

void EasterCurrencyBar::OnDestroy() {
  if (_easterEventCtrl) _easterEventCtrl->onChangeData.Remove(_changeToken);
}

void EasterCurrencyBar::Refresh() {
  if (!_easterEventCtrl) return;
  if (m_CurrencyName == COUPON_NAME) {
    OnCurrencyChanged(_easterEventCtrl->GetCouponAmount());
  } else if (m_CurrencyName == HEART_NAME) {
    OnCurrencyChanged(_easterEventCtrl->GetHeartAmount());
  }
  Display();
}
