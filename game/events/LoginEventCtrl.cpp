/*
 * Runs a login calendar from an asset and a saved record. Awake hides the button and starts the
 * load; OnRecordLoaded takes the record or creates one, and then OnDataLoaded decides whether the
 * button shows. A user below the required level is picked up later by OnLvUp. ClaimReward changes
 * the record in memory, saves it and restores it if the save fails. loaded_ guards both claims and
 * level-ups until the record is there.
 */
#include "game/events/LoginEventCtrl.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/text/DateTime.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/core/DataManager.h"
#include "game/core/EventDateTimeUtils.h"
#include "game/core/LevelUtils.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/ui/GameManager.h"

namespace {
// SaveData returns a reference, so the fallback must outlive the call.
const LoginEvent kNoRecord;
}  // namespace

void LoginEventCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_LoginEventSo", m_LoginEventSo);
  v.Field("_LoginBtn", m_LoginBtn);
  v.Field("_NoticeIcon", m_NoticeIcon);
  v.Field("_LevelRequire", m_LevelRequire);
}

const LoginEvent& LoginEventCtrl::SaveData() const { return m_SaveData ? *m_SaveData : kNoRecord; }

std::string LoginEventCtrl::SaveKey() const { return m_LoginEventSo ? m_LoginEventSo->name() : std::string(); }

int LoginEventCtrl::RewardCount() const {
  return m_LoginEventSo ? static_cast<int>(m_LoginEventSo->Rewards.size()) : 0;
}

void LoginEventCtrl::Awake() {
  if (m_LoginBtn) {
    m_LoginBtn->gameObject().SetActive(false);
    engine::BindClick(m_LoginBtn, this, &LoginEventCtrl::OnPressLoginBtn);
  }
  if (!m_LoginEventSo) {
    engine::Log::Error("{} on '{}' has no calendar asset; the calendar stays hidden",
                       engine::ShortTypeName(typeid(*this)), path());
    return;
  }
  // A level-up that comes before the record is ignored by OnLvUp but not lost, because
  // OnDataLoaded reads the level itself.
  Qo::Observer::Instance().AddObserver(ObserverTopic::OnLvUp, Qo::ObserverCallback(this, &LoginEventCtrl::OnLvUp));
  listeningLevel_ = true;
  // The load may end after this component is destroyed; the handle is then empty and the result is
  // dropped.
  engine::Ref<LoginEventCtrl> self(this);
  DataManager::Instance().Load<LoginEvent>(GameManager::SAVE_LOCAL_TYPE, SaveKey(),
                                           [self](std::optional<LoginEvent> record) {
                                             if (self) self->OnRecordLoaded(std::move(record));
                                           });
}

void LoginEventCtrl::OnDestroy() { StopListeningLevel(); }

void LoginEventCtrl::StopListeningLevel() {
  // The flag makes a second call harmless: OnLvUp may already have stopped listening when
  // OnDestroy runs.
  if (!listeningLevel_) return;
  listeningLevel_ = false;
  Qo::Observer::Instance().RemoveObserver(ObserverTopic::OnLvUp, Qo::ObserverCallback(this, &LoginEventCtrl::OnLvUp));
}

void LoginEventCtrl::OnRecordLoaded(std::optional<LoginEvent> record) {
  if (record) {
    m_SaveData = std::move(*record);
    if (m_SaveData->LastClaimedDate && !LoginEvent::ReadDay(*m_SaveData->LastClaimedDate))
      engine::Log::Error("Login calendar '{}': the last claim's day '{}' is unreadable; today counts as unclaimed",
                         SaveKey(), *m_SaveData->LastClaimedDate);
    loaded_ = true;
    OnDataLoaded();
    return;
  }
  m_SaveData = LoginEvent{SaveKey(), std::nullopt, 0};
  engine::Ref<LoginEventCtrl> self(this);
  Save([self](bool) {
    // The save result is ignored: the calendar opens with the new record in memory even if it
    // could not be written.
    if (!self) return;
    self->loaded_ = true;
    self->OnDataLoaded();
  });
}

void LoginEventCtrl::OnDataLoaded() {
  if (!IsTimeEvent() || IsCompleted()) {
    SetEventState(EventState::Off);
    return;
  }
  SetEventState(LevelUtils::GetUserLevel() >= m_LevelRequire ? EventState::On : EventState::Off);
}

void LoginEventCtrl::OnLvUp(const std::any&) {
  if (!loaded_ || !IsTimeEvent() || IsCompleted()) return;
  if (LevelUtils::GetUserLevel() < m_LevelRequire) return;
  // The button is about to show, so later level-ups have nothing left to do.
  StopListeningLevel();
  SetEventState(EventState::On);
}

void LoginEventCtrl::SetEventState(EventState state) {
  switch (state) {
    case EventState::On:
      if (m_LoginBtn) m_LoginBtn->gameObject().SetActive(true);
      if (m_NoticeIcon) m_NoticeIcon->SetActive(!IsClaimed());
      return;
    case EventState::Off:
      if (m_LoginBtn) m_LoginBtn->gameObject().SetActive(false);
      return;
    // These two states leave the button and the notice as they are.
    case EventState::Pause:
    case EventState::Completed: return;
  }
  throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'state')");
}

bool LoginEventCtrl::IsTimeEvent() {
  return m_LoginEventSo &&
         EventDateTimeUtils::IsNowInTime(m_LoginEventSo->TimeStartEvent, m_LoginEventSo->TimeEndEvent);
}

bool LoginEventCtrl::IsClaimed() {
  const LoginEvent& data = SaveData();
  if (!data.LastClaimedDate) return false;
  std::optional<engine::DateTime> last = LoginEvent::ReadDay(*data.LastClaimedDate);
  if (!last) return false;
  // Both sides are local midnights in universal time. At UTC+7 a claim is stored as 17:00 of the
  // previous day; it equals today's midnight until the local day changes, when today's value moves
  // 24 hours ahead. A stored day later than today, as after a clock set back, also counts as
  // claimed.
  return *last >= engine::DateTime::Today().ToUniversalTime();
}

bool LoginEventCtrl::IsClaimedAt(int index) { return index < SaveData().Process; }

// Without an asset the reward count is 0, so the calendar counts as completed.
bool LoginEventCtrl::IsCompleted() { return SaveData().Process >= RewardCount(); }

int LoginEventCtrl::GetIndexToday() {
  const int process = SaveData().Process;
  // A claim has already advanced Process. With two days claimed before, the index is 2; after
  // today's claim Process is 3 and the index stays 2 until tomorrow, when it becomes 3.
  return IsClaimed() && process > 0 ? process - 1 : process;
}

std::string LoginEventCtrl::GetRewardToday() {
  const int index = GetIndexToday();
  if (index < 0 || index >= RewardCount()) return {};
  return m_LoginEventSo->Rewards[static_cast<std::size_t>(index)];
}

void LoginEventCtrl::Save(std::function<void(bool)> onComplete) {
  SaveTask(engine::Ref<LoginEventCtrl>(this), SaveData(), SaveKey(),
           m_LoginEventSo ? m_LoginEventSo->ToString() : std::string("null"), std::move(onComplete));
}

// The arguments are taken by value because they must survive the suspension at co_await, during
// which the component may be destroyed or its record changed.
engine::Task<> LoginEventCtrl::SaveTask(engine::Ref<LoginEventCtrl> self, LoginEvent snapshot, std::string key,
                                        std::string assetText, std::function<void(bool)> onComplete) {
  bool saved = false;
  try {
    saved = co_await DataManager::Instance().SaveAsync(GameManager::SAVE_LOCAL_TYPE, key, snapshot);
  } catch (const std::exception& e) {
    engine::Log::Error("Could not write the login calendar '{}': {}", key, e.what());
  }
  if (!saved) engine::Log::Warning("Save Failed for: " + assetText);
  if (self && onComplete) onComplete(saved);
}

void LoginEventCtrl::ClaimReward(std::function<void(bool)> callback) {
  if (!loaded_) {
    if (callback) callback(false);
    engine::Log::Warning("{} on '{}': a claim before the calendar has loaded is refused",
                         engine::ShortTypeName(typeid(*this)), path());
    return;
  }
  if (IsClaimed()) {
    if (callback) callback(false);
    engine::Log::Warning("Is Claimed");
    return;
  }
  if (IsCompleted()) {
    if (callback) callback(false);
    engine::Log::Warning("Is Completed");
    return;
  }
  // Logged before Process moves, with days counted from 1: two claimed days give "easter_login_3".
  FirebaseTrackingEvent::LogEvent1Param("easter_login_" + std::to_string(GetIndexToday() + 1), "", "");
  // loaded_ is set only after m_SaveData has a value, so the check above makes this access valid.
  const LoginEvent before = *m_SaveData;
  // Changed before the save ends, so a second press in the meantime is refused as claimed.
  m_SaveData->LastClaimedDate = LoginEvent::DayText(engine::DateTime::Today());
  m_SaveData->Process += 1;
  engine::Ref<LoginEventCtrl> self(this);
  Save([self, before, callback = std::move(callback)](bool saved) {
    if (!self) return;
    if (!saved) {
      self->m_SaveData = before;  // taken back: the day can be claimed again
      engine::Log::Error("Save Failed: " + self->SaveKey());
      if (callback) callback(false);
      return;
    }
    // After the last reward the button is hidden before the caller and the onClaim listeners hear
    // of the claim.
    if (self->IsCompleted()) self->SetEventState(EventState::Off);
    if (callback) callback(true);
    if (self->m_NoticeIcon) self->m_NoticeIcon->SetActive(false);
    self->OnClaim();
  });
}

void LoginEventCtrl::OnClaim() { onClaim.Invoke(); }
