#include "game/progression/NoticeIconCtrl.h"

#include "game/ui/UIManager.h"

void NoticeIconCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_supermarketNoticeIcon", _supermarketNoticeIcon);
  v.Field("_partimeNoticeJobIcon", _partimeNoticeJobIcon);
  v.Field("_dailyNoticeIcon", _dailyNoticeIcon);
  v.Field("_gachaNoticeIcon", _gachaNoticeIcon);
}

void NoticeIconCtrl::Awake() {
  if (UIManager* ui = UIManager::Instance()) {
    _gachaPopup = ui->GachaPopup();
    _dailyLoginPopup = ui->DailyLogin();
  }
  _unlockModeCtrl = engine::FindObjectOfType<UnlockModeCtrl>(true);
}

namespace {

// Hides a shown badge whose reason is gone; the rule is read only for a shown badge.
void HideIf(engine::GameObject* badge, bool (*done)()) {
  if (badge && badge->activeSelf() && done()) badge->SetActive(false);
}

bool SpinsUsedUp() { return ::GachaPopup::SpinsToday() >= ::GachaPopup::NUMBER_SPIN_MAX_PER_DAY; }

}  // namespace

void NoticeIconCtrl::HideVisited() {
  HideIf(_supermarketNoticeIcon.Get(), &UnlockModeCtrl::HasFirstVisitSubMode);
  HideIf(_partimeNoticeJobIcon.Get(), &UnlockModeCtrl::HasFirstVisitPartimeJob);
}

void NoticeIconCtrl::OnEnable() { HideVisited(); }

void NoticeIconCtrl::Update() {
  // A badge shown by its level gate while home stays open is checked again here.
  HideVisited();
  HideIf(_gachaNoticeIcon.Get(), &SpinsUsedUp);
}
