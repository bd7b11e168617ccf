/*
 * Supplies today's mission set: a saved set that is still valid is kept, otherwise a new one is
 * built. Start waits a second, then SetupDailyMission loads the set, attaches a handle to each
 * known mission and gives the set to the popup. A new set comes from a dated special if there is
 * one, else from the fixed list, else from a random draw; _indexDay, counted from a stored first
 * date, decides between the last two. Handles and popup receive pointers into _DailyMission, so
 * SetupDailyMission passes them anew after each load.
 */
#include "game/progression/DailyMissionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/text/DateTime.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/core/JsonDataService.h"
#include "game/core/UserData.h"
#include "game/progression/ItemDecorManager.h"
#include "game/progression/MissionData.h"
#include "game/progression/MissionHandleFactory.h"
#include "game/progression/MissionUtils.h"
#include "game/ui/UIManager.h"

void DailyMissionManager::Fields(engine::FieldVisitor& v) {
  v.Field("_dailyMissionPopup", _dailyMissionPopup);
  v.Field("_dailyMissionButton", _dailyMissionButton);
  v.Field("_missionNotifyCtrl", _missionNotifyCtrl);
  v.Field("_tagCtrl", _tagCtrl);
  v.Field("_fixedDailyMissionSo", _fixedDailyMissionSo);
  v.Field("_specialDailyMissionSo", _specialDailyMissionSo);
  v.Field("_missionPerDay", _missionPerDay);
  v.Field("_dayTurnReward", _dayTurnReward);
  v.Field("_coinByMissionLevelType", _coinByMissionLevelType);
}

void DailyMissionManager::Start() {
  CheckContent();
  StartCoroutine(SetupAfterStart(engine::Ref<DailyMissionManager>(this)));
}

// Reports problems in the authored lists and changes nothing, so a short set is still used. Null
// entries do not count towards the three.
void DailyMissionManager::CheckContent() const {
  auto check = [](const MissionList& list, const std::string& asset, const std::string& which) {
    int known = 0;
    for (const MissionSO* mission : list.Missions) known += mission ? 1 : 0;
    if (known < 3)
      engine::Log::Error("DailyMissionManager: {} of '{}' has {} missions; a set needs at least three", which, asset,
                         known);
  };
  if (_fixedDailyMissionSo)
    for (std::size_t i = 0; i < _fixedDailyMissionSo->DayMissions.size(); ++i)
      check(_fixedDailyMissionSo->DayMissions[i], _fixedDailyMissionSo->name(), "day " + std::to_string(i));
  if (_specialDailyMissionSo)
    for (const SpecialDailyMission& entry : _specialDailyMissionSo->Missions) {
      check(entry.Mission, _specialDailyMissionSo->name(), "the set of " + entry.DateTime);
      if (!SpecialDailyMissionSO::TryParseDate(entry.DateTime))
        engine::Log::Error("DailyMissionManager: the date '{}' of '{}' matches no date format; its set never applies",
                           entry.DateTime, _specialDailyMissionSo->name());
    }
}

engine::Routine DailyMissionManager::SetupAfterStart(engine::Ref<DailyMissionManager> self) {
  co_await engine::WaitForSeconds{1.0f};
  // The manager may be destroyed during the wait; the coroutine is static and holds a Ref so that
  // it can notice.
  if (self) self->SetupDailyMission();
}

// The assigned controller comes first, then the one the UIManager knows. The result can be null,
// and callers test it.
MissionNotifyCtrl* DailyMissionManager::Notices() {
  if (_missionNotifyCtrl) return _missionNotifyCtrl.Get();
  UIManager* ui = UIManager::Instance();
  return ui ? ui->Get<MissionNotifyCtrl>() : nullptr;
}

int DailyMissionManager::FixedDays() const {
  return _fixedDailyMissionSo ? static_cast<int>(_fixedDailyMissionSo->DayMissions.size()) : 0;
}

void DailyMissionManager::SetupDailyMission() {
  if (MissionNotifyCtrl* notices = Notices()) notices->SetAllowNotification(true);
  LoadData();
  DailyMissionPopup* popup = _dailyMissionPopup.Get();
  if (!popup) {
    UIManager* ui = UIManager::Instance();
    popup = ui ? ui->Get<DailyMissionPopup>() : nullptr;
  }
  if (popup && _DailyMission) popup->Init(&*_DailyMission);
}

void DailyMissionManager::InitMission(std::vector<AssignedMission>& missions) {
  // By reference, because Init gets the element's address; a copy would leave the handle with a
  // pointer to a dead local.
  for (AssignedMission& assigned : missions) {
    MissionSO* definition = MissionData::GetMission(assigned.MissionID);
    // A mission without a definition gets no handle but stays in the set.
    if (!definition) continue;
    BaseMissionHandle* handle = MissionHandleFactory::CreateMissionHandle(gameObject(), definition->Mode);
    if (!handle->Init(&assigned))
      engine::Log::Warning("DailyMissionManager: mission {} is not tracked (its type '{}' is unknown)",
                           assigned.MissionID, definition->MissionType);
  }
}

// One unknown mission ID rejects the whole set, as does a date that is unreadable or not today.
// The result is false for a missing file too.
bool DailyMissionManager::IsValidDailyMission(const std::optional<DailyMission>& mission) {
  if (!mission) return false;
  for (const AssignedMission& assigned : mission->Missions)
    if (!MissionData::GetMission(assigned.MissionID)) return false;
  auto date = SpecialDailyMissionSO::TryParseDate(mission->AssignedDate);
  return date && date->Date() == engine::DateTime::Today().Date();
}

bool DailyMissionManager::LoadData() {
  _triedSaved = true;
  _DailyMission = JsonDataService().LoadData<DailyMission>(GetSavePath());
  if (!IsValidDailyMission(_DailyMission)) {
    // A rejected set, as opposed to a missing file, is reported first: each mission not yet
    // finished counts as failed. This has to happen before the new set overwrites the old one.
    if (_DailyMission) {
      for (const AssignedMission& assigned : _DailyMission->Missions) {
        if (MissionUtils::IsFinished(assigned)) continue;
        FirebaseTrackingEvent::LogEvent2Param("mission_fail", "mission_day", std::to_string(_indexDay), "mission_ID",
                                              std::to_string(assigned.MissionID));
      }
    }
    // Must come before CreateDailyMission, which picks the fixed list by this index.
    _indexDay = ComputeIndexDay();
    _DailyMission = CreateDailyMission();
  }
  if (!_DailyMission) _DailyMission = CreateDailyMission();
  InitMission(_DailyMission->Missions);
  return true;
}

// Day 0 is the stored first date: with March 1 stored, March 4 gives 3. The first call stores
// today and gives 0.
int DailyMissionManager::ComputeIndexDay() {
  const engine::DateTime today = engine::DateTime::Today();
  std::optional<engine::DateTime> first;
  if (engine::Preferences::HasKey(FIRST_DATE_DAILY_MISSION)) {
    const std::string text = engine::Preferences::GetString(FIRST_DATE_DAILY_MISSION);
    first = engine::DateTime::TryParseExact(text, "MM/dd/yyyy HH:mm:ss");
    if (!first)
      engine::Log::Error("DailyMissionManager: the first mission day '{}' is unreadable; today is day 0", text);
  }
  // A missing date and an unreadable one are handled alike: the count starts over from today.
  if (!first) {
    first = engine::DateTime::SpecifyKind(today, engine::DateTimeKind::Unspecified);
    engine::Preferences::SetString(FIRST_DATE_DAILY_MISSION, first->ToString("MM/dd/yyyy HH:mm:ss"));
    engine::Preferences::Save();
  }
  // Whole calendar days between two local midnights.
  const double days = static_cast<double>((today.Date() - first->Date()).Ticks()) / engine::TimeSpan::TicksPerDay;
  const int index = static_cast<int>(std::ceil(static_cast<float>(days)));
  // A clock set back before the first day gives a negative count. FixedDays() + 1 takes its place,
  // so the fixed lists are passed over: with seven of them the index becomes 8.
  return index < 0 ? FixedDays() + 1 : index;
}

DailyMission DailyMissionManager::CreateDailyMission() {
  DailyMission set;
  std::string label;
  // Cleared first, so a tag from an earlier special set does not survive into an ordinary day.
  tag_.clear();
  const SpecialDailyMission* special =
      _specialDailyMissionSo ? _specialDailyMissionSo->GetSpecialDailyMissionToday() : nullptr;
  // A special date wins whatever the index. With seven fixed lists, the other days 0 to 6 use
  // those and day 7 onwards draws at random; without the asset FixedDays() is 0, so the fixed
  // branch cannot touch a null pointer.
  if (special) {
    set = DailyMission(special->Mission);
    tag_ = special->TagName;
    if (_tagCtrl) _tagCtrl->ActiveTag(special->TagName);
    label = "DL (" + special->TagName + ")";
  } else if (_indexDay < FixedDays()) {
    set = DailyMission(_fixedDailyMissionSo->DayMissions[_indexDay]);
    label = "(Inx " + std::to_string(_indexDay) + ")";
  } else {
    set = RandomDailyMission();
    label = "DL (Rand)";
  }
  std::string ids;
  for (std::size_t i = 0; i < set.Missions.size() && i < 3; ++i)
    ids += (i ? "-" : "") + std::to_string(set.Missions[i].MissionID);
  engine::Log::Info("**********{}: [M {}] [Inx {}] [Rwd {}]", label, ids, _indexDay, set.Reward);
  return set;
}

DailyMission DailyMissionManager::RandomDailyMission() {
  std::vector<MissionSO*> pool = engine::Resources::LoadAll<MissionSO>("SO/Missions");
  // Distinct draws, never more than there are definitions.
  const int count = std::min(_missionPerDay, static_cast<int>(pool.size()));
  if (count < _missionPerDay)
    engine::Log::Error("DailyMissionManager: {} missions a day asked, {} defined", _missionPerDay, pool.size());
  std::vector<MissionSO*> drawn;
  for (int i = 0; i < count; ++i) {
    const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
    drawn.push_back(pool[at]);
    // Taking the drawn entry out is what keeps the draws distinct, and the capped count keeps the
    // pool from running empty before the last draw.
    pool.erase(pool.begin() + at);
  }
  DailyMission set(drawn);
  set.Reward = GetReward(drawn);
  return set;
}

// The text is either an item ID or a coin amount in digits. With seven fixed days and a turn of 5,
// days 10, 15 and 20 try for an item; day 5 does not, as it is not past the fixed days.
std::string DailyMissionManager::GetReward(const std::vector<MissionSO*>& missions) {
  ItemDecorManager* catalogue = ItemDecorManager::Instance();
  if (_indexDay > FixedDays() && _dayTurnReward > 0 && _indexDay % _dayTurnReward == 0 && catalogue) {
    for (TypeItemDecor type : ItemDecorManager::kOrder) {
      for (const ItemDecorData* item : catalogue->GetItemByUnlockType(type, TypeUnlockItemDecor::dailyMission)) {
        const std::string id = ItemDecorManager::GetItemId(type, item->id);
        // The first item not yet owned wins, with types tried in kOrder. If the player owns them
        // all, the code falls through to coins.
        if (!UserData::Instance().IsOwnedItem(id)) return id;
      }
    }
  }
  int coins = 0;
  for (const MissionSO* mission : missions) {
    int value = 0;
    // A level missing from the table adds nothing; levels worth 50, 50 and 100 give "200".
    if (mission && _coinByMissionLevelType.TryGetValue(mission->Level, value)) coins += value;
  }
  return std::to_string(coins);
}

// Writes the mission file and then the profile; without a set, neither is written.
void DailyMissionManager::SaveData() {
  if (!_DailyMission) return;
  JsonDataService().SaveData(GetSavePath(), *_DailyMission);
  UserData::Instance().SaveUserData();
}

bool DailyMissionManager::IsClaimedReward() {
  // This can be asked before the delayed setup has run, so the file is tried here, once. A set
  // from another day is not adopted, and the reward then counts as unclaimed.
  if (!_DailyMission && !_triedSaved) {
    _triedSaved = true;
    std::optional<DailyMission> saved = JsonDataService().LoadData<DailyMission>(GetSavePath());
    if (IsValidDailyMission(saved)) _DailyMission = std::move(saved);
  }
  return _DailyMission && _DailyMission->IsClaimed;
}

void DailyMissionManager::SetClaimed(bool claimed) {
  if (!_DailyMission) return;
  _DailyMission->IsClaimed = claimed;
  SaveData();
}

void DailyMissionManager::SetActiveMode(bool active) {
  if (active) {
    SetupDailyMission();
    return;
  }
  // Switching off hides the button and mutes the notices but leaves the set and its handles in
  // place; switching on goes through the whole setup, including a fresh load.
  if (_dailyMissionButton) _dailyMissionButton->SetActive(false);
  if (MissionNotifyCtrl* notices = Notices()) notices->SetAllowNotification(false);
}
