// DailyMissionManager: the day's set of daily missions and its reward. One second after start
// it reads "daily_mission.json"; a set not made for today is replaced (its unfinished missions
// logged as "mission_fail") by the special set of today's date, else the fixed schedule's set
// of the day number, else a random set. The day number counts local days from the first
// assignment ("FIRST_DATE_DAILY_MISSION"). A new set is written only when a mission completes,
// is skipped or the reward is claimed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/MissionSO.h"
#include "game/core/SingletonDontDestroy.h"
#include "game/progression/DailyMission.h"
#include "game/progression/DailyMissionPopup.h"
#include "game/progression/DailyMissionTagCtrl.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/progression/SpecialDailyMissionSO.h"

class DailyMissionManager : public SingletonDontDestroy<DailyMissionManager> {
  QUIMBEL_COMPONENT(DailyMissionManager, engine::Script)

 public:
  static constexpr const char* FIRST_DATE_DAILY_MISSION = "FIRST_DATE_DAILY_MISSION";
  static constexpr const char* kDateFormat = "yyyy-MM-dd";

  engine::Ref<DailyMissionPopup> _dailyMissionPopup;
  engine::Ref<engine::GameObject> _dailyMissionButton;
  engine::Ref<MissionNotifyCtrl> _missionNotifyCtrl;
  engine::Ref<DailyMissionTagCtrl> _tagCtrl;
  FixedDailyMissionSO* _fixedDailyMissionSo = nullptr;
  SpecialDailyMissionSO* _specialDailyMissionSo = nullptr;
  int _missionPerDay = 3;
  int _dayTurnReward = 2;
  engine::OrderedMap<MissionLevelType, int> _coinByMissionLevelType;

  void Fields(engine::FieldVisitor& v) override;

  static std::string GetSavePath() { return "daily_mission.json"; }

  // The day number since the first day of the schedule; 0 until a set is assigned in this run.
  int IndexDay() const { return _indexDay; }
  void SetIndexDay(int day) { _indexDay = day; }

  void SetupDailyMission();  // allows the notices, loads or assigns the day's set, fills the dialog
  bool LoadData();           // true
  // One handle per assigned mission on this object, for the definition's mode.
  void InitMission(std::vector<AssignedMission>& missions);
  // The record exists, names only known missions and was made for today's local date.
  static bool IsValidDailyMission(const std::optional<DailyMission>& mission);
  DailyMission CreateDailyMission();
  DailyMission RandomDailyMission();
  std::string GetReward(const std::vector<MissionSO*>& missions);
  void SaveData();         // the set, then the profile
  bool IsClaimedReward();  // false without a set of today
  void SetClaimed(bool claimed);
  void SetActiveMode(bool active);

  const std::optional<DailyMission>& Current() const { return _DailyMission; }
  DailyMission* CurrentMission() { return _DailyMission ? &*_DailyMission : nullptr; }
  const std::string& TodayTag() const { return tag_; }

 protected:
  void Start() override;

 private:
  static engine::Routine SetupAfterStart(engine::Ref<DailyMissionManager> self);
  int ComputeIndexDay();
  MissionNotifyCtrl* Notices();
  int FixedDays() const;
  void CheckContent() const;  // logs each authored set of fewer than three missions, each unreadable date

  std::optional<DailyMission> _DailyMission;
  bool _triedSaved = false;
  int _indexDay = 0;
  std::string tag_;
};
