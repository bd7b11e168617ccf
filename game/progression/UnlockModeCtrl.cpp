/*
 * Turns the player's level into the state of the home buttons. Awake first gives the buttons their
 * locked look, then for the part-time job, gacha and decoration room either binds a toast or calls
 * the unlock method. OnLvUp later calls the same unlock methods, guarded by the locked flags.
 * Those three buttons each keep a click token, which SetClick uses to swap the toast for the
 * opening action. The sub-mode button instead leaves its lock state to UnlockButton and only
 * reports clicks back.
 */
#include "game/progression/UnlockModeCtrl.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "engine/io/Preferences.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTimer.h"
#include "game/core/ABTestManager.h"
#include "game/core/LevelUtils.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/UserData.h"
#include "game/progression/DecorRoomModePanel.h"
#include "game/progression/GachaPopup.h"
#include "game/ui/GrayscaleImage.h"
#include "game/ui/HomePanel.h"
#include "game/ui/NotifyCtrl.h"
#include "game/ui/TransitionPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UnlockButton.h"

namespace {

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since an empty one matches at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Shared by the sub-mode and the part-time job; the gacha and the decoration room open without it.
// A missing timer is skipped and the start event is still logged.
void StartModeLevel() {
  if (GameTimer* timer = GameTimer::Instance()) timer->StartTimer();
  FirebaseTrackingEvent::LogLevelStart(UserData::Instance().GetCoin());
}

}  // namespace

void UnlockModeCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_supermarketRequireLv", _supermarketRequireLv);
  v.Field("_partimeJobRequireLv", _partimeJobRequireLv);
  v.Field("_gachaRequireLv", _gachaRequireLv);
  v.Field("_dailyMissionRequireLv", _dailyMissionRequireLv);
  v.Field("_decorRoomRequireLv", _decorRoomRequireLv);
  v.Field("_subModeBtn", _subModeBtn);
  v.Field("_partimeJobBtn", _partimeJobBtn);
  v.Field("_gachaBtn", _gachaBtn);
  v.Field("_startBtn", _startBtn);
  v.Field("_dailyMissionBtn", _dailyMissionBtn);
  v.Field("_decorRoomBtn", _decorRoomBtn);
  v.Field("_gacha", _gacha);
}

// Only the presence of the key counts; the stored number is not read.
bool UnlockModeCtrl::HasFirstVisitSubMode() { return engine::Preferences::HasKey(VISIT_SUPERMARKET); }
bool UnlockModeCtrl::HasFirstVisitPartimeJob() { return engine::Preferences::HasKey(VISIT_PARTIME_JOB); }

// The gacha button never comes through here: its locked look is the frozen animation.
void UnlockModeCtrl::SetColour(engine::Button* button, bool grey) {
  if (!button) return;
  if (auto* gray = button->GetComponent<GrayscaleImage>()) gray->SetState(grey);
}

void UnlockModeCtrl::SetClick(engine::Button* button, engine::Event<>::Token& token, void (UnlockModeCtrl::*action)()) {
  if (!button) return;
  // Without this removal a freshly unlocked button would show the toast and open the mode on the
  // same tap. The token is the caller's field, and 0 means nothing is bound yet.
  if (token) button->onClick.Remove(token);
  token = engine::BindClick(button, this, action);
}

void UnlockModeCtrl::Awake() {
  const int level = LevelUtils::GetUserLevel();
  // The locked look goes on before the level checks, because the unlock methods called below undo
  // it for modes already open. This button is a GameObject, so SetColour cannot take it.
  if (_subModeBtn)
    if (auto* gray = _subModeBtn->GetComponent<GrayscaleImage>()) gray->SetState(true);
  SetColour(_partimeJobBtn.Get(), true);
  SetColour(_decorRoomBtn.Get(), true);
  if (_gacha) _gacha->timeScale = 0;

  _subModeUnlockBtn = _subModeBtn ? _subModeBtn->GetComponent<UnlockButton>() : nullptr;
  if (_subModeUnlockBtn) _subModeUnlockBtn->SetIsLock(level < _supermarketRequireLv);
  // Daily missions have no toast; below the level the button is hidden instead.
  if (_dailyMissionBtn) _dailyMissionBtn->SetActive(level >= _dailyMissionRequireLv);

  // With the default levels, a player at level 4 gets the part-time job (3) and the gacha (4)
  // unlocked here, while the decoration room (5) gets its toast.
  if (level < _partimeJobRequireLv) SetClick(_partimeJobBtn.Get(), partimeClick_, &UnlockModeCtrl::NoticePartimeJob);
  else UnlockPartimeJob();
  if (level < _gachaRequireLv) SetClick(_gachaBtn.Get(), gachaClick_, &UnlockModeCtrl::NoticeGacha);
  else UnlockGacha();
  if (level < _decorRoomRequireLv) SetClick(_decorRoomBtn.Get(), decorClick_, &UnlockModeCtrl::NoticeDecorRoom);
  else UnlockDecorRoom();

  Qo::Observer::Instance().AddObserver(ObserverTopic::OnLvUp, Qo::ObserverCallback(this, &UnlockModeCtrl::OnLvUp));

  if (_subModeUnlockBtn) {
    // The handlers hold a Ref rather than a bare pointer, so a click arriving after this component
    // is destroyed does nothing.
    engine::Ref<UnlockModeCtrl> self(this);
    _subModeUnlockBtn->clickOnUnlock.Add(this, [self] {
      if (self) self->ClickOnUnlock();
    });
    _subModeUnlockBtn->clickOnLock.Add(this, [self] {
      if (self) self->ClickOnLock();
    });
  }
}

void UnlockModeCtrl::OnDestroy() {
  // The callback is built from the same object and method as in Awake, so that it identifies the
  // registration to drop.
  Qo::Observer::Instance().RemoveObserver(ObserverTopic::OnLvUp, Qo::ObserverCallback(this, &UnlockModeCtrl::OnLvUp));
}

void UnlockModeCtrl::OnLvUp(const std::any& data) {
  // The payload must hold exactly an int; an empty one or another type gives null and the
  // notification is ignored.
  const int* level = std::any_cast<int>(&data);
  if (!level) return;
  const int n = *level;
  // Each check stands alone rather than in an else chain: a jump from level 2 to 5 with the
  // default levels runs all three unlock methods below. The locked flags keep later level-ups from
  // unlocking and rebinding again.
  if (_subModeUnlockBtn && _subModeUnlockBtn->IsLock() && n >= _supermarketRequireLv)
    _subModeUnlockBtn->SetIsLock(false);
  if (partimeLocked_ && n >= _partimeJobRequireLv) UnlockPartimeJob();
  if (gachaLocked_ && n >= _gachaRequireLv) UnlockGacha();
  if (decorLocked_ && n >= _decorRoomRequireLv) UnlockDecorRoom();
  if (_dailyMissionBtn) _dailyMissionBtn->SetActive(n >= _dailyMissionRequireLv);
}

void UnlockModeCtrl::ShowLockNotice(int level, const char* modeKey) {
  std::string notice = engine::Localization::Localize("H.unlock");
  // The localized template carries two placeholders, (1) for the level and (2) for the mode's
  // name. For the part-time job at its default level, (1) becomes 3.
  ReplaceAll(notice, "(1)", std::to_string(level));
  ReplaceAll(notice, "(2)", engine::Localization::Localize(modeKey));
  if (NotifyCtrl* notify = UIManager::Instance()->Notify()) notify->Show(notice);
}

void UnlockModeCtrl::ClickOnLock() {
  // The experiment decides which mode is the second one; this choice has to match the branch in
  // ClickOnUnlock, or the toast would name a mode the button does not open.
  ShowLockNotice(_supermarketRequireLv, ABTestManager::GO_MAKE_JELLY_FIRST() ? "H.supermarket" : "H.makeJelly");
}
void UnlockModeCtrl::NoticePartimeJob() { ShowLockNotice(_partimeJobRequireLv, "Parttimejob"); }
void UnlockModeCtrl::NoticeGacha() { ShowLockNotice(_gachaRequireLv, "G.gacha"); }
void UnlockModeCtrl::NoticeDecorRoom() { ShowLockNotice(_decorRoomRequireLv, "DR.dr"); }

void UnlockModeCtrl::ClickOnUnlock() {
  // Both variants share this one mark, even when the button opens the pre-cooking panel rather
  // than the supermarket.
  if (!HasFirstVisitSubMode()) engine::Preferences::SetInt(VISIT_SUPERMARKET, 1);
  StartModeLevel();
  if (ABTestManager::GO_MAKE_JELLY_FIRST()) {
    FirebaseTrackingEvent::LogEvent1Param("UI_click_supermarket", "", "");
    UIManager::Instance()->ShowSupermarketPanel();
  } else {
    FirebaseTrackingEvent::LogEvent1Param("UI_click_starlive", "", "");
    UIManager::Instance()->ShowPreCookingPanel();
  }
}

void UnlockModeCtrl::UnlockPartimeJob() {
  // Cleared before the button check, so a scene without this button counts as unlocked and OnLvUp
  // does not try again.
  partimeLocked_ = false;
  if (!_partimeJobBtn) return;
  _partimeJobBtn->SetInteractable(true);
  SetColour(_partimeJobBtn.Get(), false);
  // Replaces the toast bound in Awake, if there was one.
  SetClick(_partimeJobBtn.Get(), partimeClick_, &UnlockModeCtrl::OpenPartimeJob);
}

void UnlockModeCtrl::OpenPartimeJob() {
  if (!HasFirstVisitPartimeJob()) engine::Preferences::SetInt(VISIT_PARTIME_JOB, 1);
  StartModeLevel();
  FirebaseTrackingEvent::LogEvent1Param("UI_click_parttime", "", "");
  UIManager::Instance()->ShowPartimeJobPanel();
}

void UnlockModeCtrl::UnlockGacha() {
  gachaLocked_ = false;
  // Restarts the animation that Awake stopped with a time scale of 0.
  if (_gacha) _gacha->timeScale = 1;
  SetClick(_gachaBtn.Get(), gachaClick_, &UnlockModeCtrl::OpenGacha);
}

void UnlockModeCtrl::OpenGacha() {
  if (GachaPopup* gacha = UIManager::Instance()->GachaPopup()) gacha->ShowPopup(nullptr);
  FirebaseTrackingEvent::LogEvent1Param("UI_click_gacha", "", "");
}

void UnlockModeCtrl::UnlockDecorRoom() {
  decorLocked_ = false;
  if (!_decorRoomBtn) return;
  _decorRoomBtn->SetInteractable(true);
  SetColour(_decorRoomBtn.Get(), false);
  SetClick(_decorRoomBtn.Get(), decorClick_, &UnlockModeCtrl::OpenDecorRoom);
}

void UnlockModeCtrl::OpenDecorRoom() {
  UIManager* ui = UIManager::Instance();
  // Checked before anything is hidden; otherwise home would be switched off with no panel to take
  // its place.
  if (!ui->Get<DecorRoomModePanel>()) {
    engine::Log::Error("UnlockModeCtrl: no DecorRoomModePanel under the UI root; home stays");
    return;
  }
  // Captures nothing and looks both panels up when it runs, so it does not depend on this
  // component or on pointers taken before the transition.
  auto swap = [] {
    UIManager* ui = UIManager::Instance();
    if (HomePanel* home = ui->Home()) home->gameObject().SetActive(false);
    if (auto* room = ui->Get<DecorRoomModePanel>()) room->gameObject().SetActive(true);
  };
  if (TransitionPanel* transition = ui->Transition()) {
    transition->Transition(swap, nullptr);
    return;
  }
  // Without a transition panel the screens change at once.
  swap();
}
