/*
 * Binds the two Christmas buttons and decides in Init whether the event shows. Init and the login
 * button both reach the popup through Calendar, while the shop button opens its panel from the
 * callback of home's outro.
 */
#include "game/events/NoelModeCtrl.h"

#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "game/core/RemoteValue.h"
#include "game/events/XMasSupermarketPanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/UIManager.h"

void NoelModeCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_noelLoginBtn", _noelLoginBtn);
  v.Field("_xmasSpmkBtn", _xmasSpmkBtn);
}

void NoelModeCtrl::Awake() {
  // An object that is null or has no Button is passed over, so either button may be absent.
  auto bind = [this](engine::GameObject* object, void (NoelModeCtrl::*press)()) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr)
      engine::BindClick(button, this, press);
  };
  bind(_noelLoginBtn.Get(), &NoelModeCtrl::OnPressNoelLoginBtn);
  bind(_xmasSpmkBtn.Get(), &NoelModeCtrl::OnPressXMasSpmkBtn);
}

NoelLoginPopup* NoelModeCtrl::Calendar() {
  // A failed search is not remembered, so the next call looks again.
  if (!calendar_) calendar_ = engine::FindObjectOfType<NoelLoginPopup>(true);
  return calendar_.Get();
}

bool NoelModeCtrl::Init() {
  engine::DateTime today = engine::DateTime::Today();
  if (!RemoteValue::REMOTE_NOEL() || (today.Month() == 1 && today.Day() == 1)) {
    if (_noelLoginBtn) _noelLoginBtn->SetActive(false);
    if (_xmasSpmkBtn) _xmasSpmkBtn->SetActive(false);
    return true;
  }
  NoelLoginPopup* calendar = Calendar();
  // Both checks work before the popup has awoken: IsComplete reads the stored count and IsClaimed
  // loads on demand.
  if (calendar && !calendar->IsComplete() && !calendar->IsClaimed()) calendar->ShowPopup(nullptr);
  return true;
}

void NoelModeCtrl::OnPressNoelLoginBtn() {
  if (NoelLoginPopup* calendar = Calendar()) calendar->ShowPopup(nullptr);
}

void NoelModeCtrl::OnPressXMasSpmkBtn() {
  UIManager* ui = UIManager::Instance();
  HomePanel* home = ui ? ui->Home() : nullptr;
  if (!home) return;
  // The manager is fetched again inside the callback, as it may no longer exist when the outro
  // ends.
  home->ShowOuttro([] {
    if (UIManager* u = UIManager::Instance())
      if (XMasSupermarketPanel* shop = u->XMasSupermarketPanel()) shop->ShowPanel();
  });
}
