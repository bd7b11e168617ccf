#include "game/events/NoelModeCtrl.h"

#include "engine/text/DateTime.h"
#include "game/core/RemoteValue.h"

void NoelModeCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_noelLoginBtn", _noelLoginBtn);
  v.Field("_xmasSpmkBtn", _xmasSpmkBtn);
}

NoelLoginPopup* NoelModeCtrl::Calendar() {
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
  if (calendar && !calendar->IsComplete() && !calendar->IsClaimed()) calendar->ShowPopup(nullptr);
  return true;
}

void NoelModeCtrl::OnPressNoelLoginBtn() {
  if (NoelLoginPopup* calendar = Calendar()) calendar->ShowPopup(nullptr);
}
