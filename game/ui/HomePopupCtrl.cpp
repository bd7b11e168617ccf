/*
 * Decides, each time the home screen is enabled, what to announce, and opens the queued dialogs
 * one at a time. OnEnable fills _popups and PopoutQueue opens the first; the closed event of each
 * dialog calls PopoutQueue again until the queue is empty. Two Preferences keys keep the
 * permission request and an answered supermarket announcement from coming back. Disabling the
 * screen, or accepting the supermarket, drops whatever still waits.
 */
#include "game/ui/HomePopupCtrl.h"

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTimer.h"
#include "game/ads_analytics/NotiPermission.h"
#include "game/cooking_live/AchievementPanel.h"
#include "game/core/ABTestManager.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/LevelUtils.h"
#include "game/core/UserData.h"
#include "game/events/EasterEventCtrl.h"
#include "game/events/EasterEventPopup.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/UnlockModeCtrl.h"
#include "game/ui/SpecialPopup.h"
#include "game/ui/UIManager.h"

void HomePopupCtrl::Awake() {
  // Inactive objects count: the gate may sit on a screen that is hidden at this moment.
  _unlockModeCtrl = engine::FindObjectOfType<UnlockModeCtrl>(true);
  if (!_unlockModeCtrl)
    engine::Log::Error("HomePopupCtrl: no UnlockModeCtrl in the scene; the supermarket is never announced");
}

void HomePopupCtrl::OnEnable() {
  int level = LevelUtils::GetUserLevel();
  AskPermission();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The title panel bypasses the queue, so the first queued dialog does not wait for it to close.
  if (AchievementPanel* titles = ui->Achievement(); titles && titles->HasNewAchievement()) {
    titles->ShowPanel();
    titles->SaveCurrentAchie();
  }
  DailyLoginPopup* daily = nullptr;
  if (ui->TryGet<DailyLoginPopup>(daily) && daily->NeedAutoShow()) AddQueue(daily);
  AnnounceSupermarket(level);
  HolidayEventManager* events = HolidayEventManager::Instance();
  if (EasterEventCtrl* easter = events ? events->GetEvent<EasterEventCtrl>() : nullptr;
      easter && easter->NeedShowPopupEvent())
    AddQueue(ui->Get<EasterEventPopup>());
  // Opened only after the checks above have queued their dialogs, so the order of those checks is
  // the order on screen.
  PopoutQueue();
}

// Without this, closing a dialog after leaving home would open the next one over another screen,
// and the next enable would queue the leftovers a second time.
void HomePopupCtrl::OnDisable() { ClearQueue(); }

void HomePopupCtrl::AskPermission() {
  // The level must be exactly 2: at 1 or 3 nothing is asked and the key stays unset.
  if (engine::Preferences::HasKey(FRIST_SHOW_PERMISION) || AdsManager::LEVEL() != 2) return;
  // Written before the request, so the question is not repeated if the game ends during it. Only
  // the key's presence is tested, so the stored 0 still counts as asked.
  engine::Preferences::SetInt(FRIST_SHOW_PERMISION, 0);
  engine::Preferences::Save();
  if (NotiPermission* permission = NotiPermission::Instance()) permission->RequestPermissionNotification();
}

void HomePopupCtrl::AnnounceSupermarket(int level) {
  // The required level itself qualifies: with a requirement of 5, level 5 passes and level 4
  // returns.
  if (!_unlockModeCtrl || level < _unlockModeCtrl->SupermarketRequireLv()) return;
  if (engine::Preferences::HasKey(FRIST_SHOW_SUPERMARKET)) return;
  UIManager* ui = UIManager::Instance();
  ::SpecialPopup* announcement = ui ? ui->SpecialPopup() : nullptr;
  if (!announcement) {
    engine::Log::Error("HomePopupCtrl: no SpecialPopup under the UI root; the supermarket announcement is skipped");
    return;
  }
  engine::Ref<HomePopupCtrl> self(this);
  announcement->ShowSpecialPopup(SpecialPopupType::UnlockSpermarket, [self](bool accepted) {
    if (self) self->OnSupermarketAnswer(accepted);
  });
  AddQueue(announcement);
}

void HomePopupCtrl::OnSupermarketAnswer(bool accepted) {
  // Stored at the answer, whether yes or no, and not when queued: an announcement dropped
  // unanswered is queued again on a later enable, a declined one is not.
  engine::Preferences::SetInt(FRIST_SHOW_SUPERMARKET, 1);
  if (!accepted) return;
  FirebaseTrackingEvent::LogLevelStart(UserData::Instance().GetCoin());
  if (GameTimer* timer = GameTimer::Instance()) timer->StartTimer();
  if (UIManager* ui = UIManager::Instance()) {
    // The mode the home start button does not lead to.
    if (ABTestManager::GO_MAKE_JELLY_FIRST()) {
      ui->ShowSupermarketPanel();
    } else {
      ui->ShowPreCookingPanel();
    }
  }
  // The player is leaving for a mode, so a dialog still waiting, such as Easter, must not open
  // when this one closes.
  ClearQueue();
}

void HomePopupCtrl::AddQueue(Popup* popup) {
  if (popup) _popups.emplace_back(popup);
}

// Entries whose dialog was destroyed while waiting are skipped first. With the daily login and
// Easter queued, the login opens, its close opens Easter, and Easter's close finds the queue empty
// and stops.
void HomePopupCtrl::PopoutQueue() {
  while (!_popups.empty() && !_popups.front()) _popups.pop_front();
  if (_popups.empty()) return;
  Popup* next = _popups.front().Get();
  _popups.pop_front();
  next->ShowPopup(nullptr);
  engine::Ref<HomePopupCtrl> self(this);
  next->onClosed.Add([self] {
    if (self) self->PopoutQueue();
  });
}

void HomePopupCtrl::ClearQueue() { _popups.clear(); }
