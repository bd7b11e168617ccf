/*
 * Brings the home screen's elements in and out and routes its buttons to tracking, ads and the
 * dialogs or panels they open. A single UIAnimCtrl, built on first use from the child UIAnim
 * components, plays each intro and outro. Enabling the screen refreshes the mission notices and
 * starts the music, while a level-up only sets a flag in DataCache for other code to read.
 */
#include "game/ui/HomePanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/core/AudioManager.h"
#include "game/core/DataCache.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/progression/DailyLoginPopup.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIAnim.h"
#include "game/ui/UIManager.h"
#include "game/ui/UserProfile.h"

void HomePanel::Fields(engine::FieldVisitor& v) {
  v.Field("_coinBarCtrl", _coinBarCtrl);
  v.Field("_userProfile", _userProfile);
  v.Field("_mainDecor", _mainDecor);
  v.Field("_dailyBtn", _dailyBtn);
  v.Field("_decorBtn", _decorBtn);
  v.Field("_dailyMissionBtn", _dailyMissionBtn);
}

// Built on demand, so a show or hide call that comes before Awake still gets a controller. The
// children are collected once; an element added later is not in the list.
UIAnimCtrl& HomePanel::AnimCtrl() {
  if (!_uiAnimCtrl) _uiAnimCtrl = std::make_unique<UIAnimCtrl>(GetComponentsInChildren<UIAnim>(false));
  return *_uiAnimCtrl;
}

void HomePanel::Awake() {
  AnimCtrl();
  // Registered in Awake and not in OnEnable, so showing the screen again does not add a second
  // observer.
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnLvUp, Qo::ObserverCallback(this, &HomePanel::OnLevelUp));
  engine::BindClick(_dailyBtn, this, &HomePanel::OnClickDaily);
  engine::BindClick(_decorBtn, this, &HomePanel::OnClickDecor);
  engine::BindClick(_dailyMissionBtn, this, &HomePanel::OnClickDailyMission);
  if (DailyLoginPopup::IsComplete()) DestroyDailyMission();
}

void HomePanel::OnEnable() {
  if (auto* notices = UIManager::Instance()->Get<MissionNotifyCtrl>()) notices->ShowMissionComplete();
  GameManager* game = GameManager::Instance();
  if (game && game->GameSound()) AudioManager::Instance()->PlayBMG(game->GameSound()->GetHomeSound());
}

void HomePanel::OnLevelUp(const std::any&) { DataCache::IsLevelUp() = true; }

void HomePanel::ShowIntro(std::function<void()> onCompleted) {
  // Activation is what triggers OnEnable, so it comes before the intro. A screen left active by
  // HideElements is already enabled, and its notices and music are not started again.
  gameObject().SetActive(true);
  AnimCtrl().PlayIntro([onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
  });
}

void HomePanel::ShowOuttro(std::function<void()> onCompleted) {
  engine::Ref<HomePanel> self(this);
  AnimCtrl().PlayOutro([self, onCompleted = std::move(onCompleted)] {
    // The caller's callback runs while this screen is still active, so the next screen can be up
    // before this one goes. The callback may also destroy the panel, hence the check of self after
    // it.
    if (onCompleted) onCompleted();
    if (self) self->gameObject().SetActive(false);
  });
}

void HomePanel::HideElements(std::function<void()> onCompleted) {
  AnimCtrl().PlayOutro([onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
  });
}

void HomePanel::DestroyDailyMission() {
  // Only the daily-login button goes; the daily-mission button is a separate field and stays.
  if (_dailyBtn) engine::Destroy(&_dailyBtn->gameObject());
}

void HomePanel::OnClickDaily() {
  FirebaseTrackingEvent::LogEvent1Param("UI_click_dailylogin", "", "");
  UIManager::Instance()->DailyLogin()->ShowPopup(nullptr);
}

void HomePanel::OnClickDecor() {
  // No callback is passed to the ad, so the decor panel is requested as soon as this call returns,
  // not when the ad closes.
  AdsManager::Instance()->ShowInter("click-decor");
  FirebaseTrackingEvent::LogEvent1Param("UI_click_decor", "", "");
  UIManager::Instance()->ShowDecorPanel("");
}

void HomePanel::OnClickDailyMission() {
  DailyMissionManager* missions = DailyMissionManager::Instance();
  // Without a mission manager the click is still logged, with day 0, and the popup is requested
  // either way.
  FirebaseTrackingEvent::LogEvent1Param("UI_click_daily-mission", "mission_day",
                                        std::to_string(missions ? missions->IndexDay() : 0));
  UIManager::Instance()->ShowDailyMissionPopup();
}
