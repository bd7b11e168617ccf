#include "game/progression/UnlockModeCtrl.h"

#include <string>

#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTimer.h"
#include "game/core/ABTestManager.h"
#include "game/core/UserData.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/UIManager.h"
#include "game/ui/UnlockButton.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

void UnlockModeCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_supermarketRequireLv", _supermarketRequireLv);
  v.Field("_partimeJobRequireLv", _partimeJobRequireLv);
  v.Field("_gachaRequireLv", _gachaRequireLv);
  v.Field("_supermarketBtn", _supermarketBtn);
}

bool UnlockModeCtrl::HasFirstVisitSubMode() { return engine::Preferences::HasKey(VISIT_SUPERMARKET); }
bool UnlockModeCtrl::HasFirstVisitPartimeJob() { return engine::Preferences::HasKey(VISIT_PARTIME_JOB); }

void UnlockModeCtrl::Awake() {
  if (!_supermarketBtn) return;
  engine::Ref<UnlockModeCtrl> self(this);
  _supermarketBtn->clickOnUnlock.Add([self] {
    if (self) self->OnClickSupermarket();
  });
  _supermarketBtn->clickOnLock.Add([self] {
    if (self) self->OnClickLockedSupermarket();
  });
}

void UnlockModeCtrl::OnClickSupermarket() {
  if (!HasFirstVisitSubMode()) engine::Preferences::SetInt(VISIT_SUPERMARKET, 1);
  GameTimer::Instance()->StartTimer();
  FirebaseTrackingEvent::LogLevelStart(UserData::Instance().GetCoin());
  if (ABTestManager::GO_MAKE_JELLY_FIRST()) {
    FirebaseTrackingEvent::LogEvent1Param("UI_click_supermarket", "", "");
    UIManager::Instance()->ShowSupermarketPanel();
  } else {
    FirebaseTrackingEvent::LogEvent1Param("UI_click_starlive", "", "");
    UIManager::Instance()->ShowPreCookingPanel();
  }
}

void UnlockModeCtrl::OnClickLockedSupermarket() {
  std::string notice = engine::Localization::Localize("H.unlock");
  ReplaceAll(notice, "(1)", std::to_string(_supermarketRequireLv));
  ReplaceAll(notice, "(2)",
             engine::Localization::Localize(ABTestManager::GO_MAKE_JELLY_FIRST() ? "H.supermarket" : "H.makeJelly"));
  if (NotifyCtrl* notify = UIManager::Instance()->Notify()) notify->Show(notice);
}
