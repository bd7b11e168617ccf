/*
 * Shows one assigned mission as a row and handles its two buttons. Init ties the row to a mission
 * record and its definition; Refresh then redraws from the record's progress, and Localize redraws
 * the text on a language change. The direct button opens the mission's game mode, while the skip
 * button plays a video and then fills the progress, saves and refreshes.
 */
#include "game/progression/AssignedMissionCtrl.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/progression/DailyMissionManager.h"
#include "game/progression/MissionData.h"
#include "game/progression/MissionLocalization.h"
#include "game/progression/MissionUtils.h"
#include "game/ui/DirectModeUtils.h"
#include "game/ui/DirectToMode.h"
#include "game/ui/Popup.h"

void AssignedMissionCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_MissionIcon", _MissionIcon);
  v.Field("_DescriptionTxt", _DescriptionTxt);
  v.Field("_ProcessCtrl", _ProcessCtrl);
  v.Field("_DirectBtn", _DirectBtn);
  v.Field("_SkipBtn", _SkipBtn);
  v.Field("_CompletedObj", _CompletedObj);
}

void AssignedMissionCtrl::Awake() {
  engine::BindClick(_DirectBtn, this, &AssignedMissionCtrl::OnPressDirectBtn);
  engine::BindClick(_SkipBtn, this, &AssignedMissionCtrl::OnPressSkipBtn);
}

void AssignedMissionCtrl::OnEnable() {
  // Picks up progress made while the row was hidden. Before Init there is no mission and nothing
  // to draw.
  if (_AssignedMission) Refresh();
}

bool AssignedMissionCtrl::IsCompleted() const {
  return _AssignedMission && MissionUtils::IsFinished(*_AssignedMission);
}

bool AssignedMissionCtrl::Init(AssignedMission* assigned) {
  // The row keeps a plain pointer and SkipMission writes through it, so the record must outlive
  // the row's use of it.
  _AssignedMission = assigned;
  _MissionSO = assigned ? MissionData::GetMission(assigned->MissionID) : nullptr;
  // False tells the caller that the row has nothing to show: the mission is null or its id has no
  // definition. Refresh, Localize and the button actions then do nothing for lack of _MissionSO.
  if (!_MissionSO) return false;
  if (_MissionIcon) _MissionIcon->ActiveIcon(_MissionSO->IconId, MissionUtils::GetSubIcon(*assigned));
  if (_ProcessCtrl) {
    _ProcessCtrl->SetMaxValue(static_cast<float>(_MissionSO->AmountRequired));
    _ProcessCtrl->SetMinValue(0);
    _ProcessCtrl->SetCurrentValue(static_cast<float>(assigned->Progress));
  }
  // The Ref makes a language change that comes after the row is destroyed do nothing.
  engine::Ref<AssignedMissionCtrl> self(this);
  engine::Localization::LanguageChanged().Add(this, [self] {
    if (self) self->Localize();
  });
  Localize();
  Refresh();
  return true;
}

void AssignedMissionCtrl::Refresh() {
  if (!_AssignedMission || !_MissionSO) return;
  if (_ProcessCtrl) _ProcessCtrl->SetCurrentValue(static_cast<float>(_AssignedMission->Progress));
  // A finished mission shows only the completed mark; an unfinished one shows the progress bar and
  // both buttons instead.
  const bool finished = IsCompleted();
  if (_CompletedObj) _CompletedObj->SetActive(finished);
  if (_DirectBtn) _DirectBtn->gameObject().SetActive(!finished);
  if (_SkipBtn) _SkipBtn->gameObject().SetActive(!finished);
  if (_ProcessCtrl) _ProcessCtrl->gameObject().SetActive(!finished);
}

void AssignedMissionCtrl::Localize() {
  if (_DescriptionTxt && _MissionSO) _DescriptionTxt->SetText(MissionLocalization::Localize(*_MissionSO));
}

void AssignedMissionCtrl::OnPressDirectBtn() {
  if (!_MissionSO) return;
  std::optional<std::string> sub = DirectModeUtils::GetSubMode(*_MissionSO);
  if (_MissionSO->Mode == DirectMode::Decor && !sub) engine::Log::Info("Direct mode decor not found");
  const std::vector<std::optional<std::string>> subModes{sub};
  const DirectMode mode = _MissionSO->Mode;
  if (Popup* open = Popup::GetLastActivePopup()) {
    // The popup is hidden first and the mode opens from its callback. Mode and sub-mode are
    // captured by value, so the callback does not need this row to exist any more.
    open->HidePopup([mode, subModes] { DirectToMode::Direct(mode, subModes); });
    return;
  }
  DirectToMode::Direct(mode, subModes);
}

void AssignedMissionCtrl::OnPressSkipBtn() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  // The row can disappear while the video plays; the callback then skips nothing.
  engine::Ref<AssignedMissionCtrl> self(this);
  ads->ShowVideo(
      [self] {
        if (self) self->SkipMission();
      },
      kSkipPlacement);
}

void AssignedMissionCtrl::SkipMission() {
  if (!_AssignedMission || !_MissionSO) return;
  engine::Log::Info("Skip Mission: {}", _AssignedMission->MissionID);
  DailyMissionManager* manager = DailyMissionManager::Instance();
  FirebaseTrackingEvent::LogEvent2Param("mission_skip", "mission_day",
                                        std::to_string(manager ? manager->IndexDay() : 0), "mission_ID",
                                        _MissionSO->name());
  // Skipping means full progress: a mission at 2 of 5 goes to 5. The value is set before SaveData
  // so that the save includes it, and before onSkip so that listeners already see the mission as
  // finished. Without a manager the change stays in memory and the logged day is 0.
  _AssignedMission->Progress = _MissionSO->AmountRequired;
  if (manager) manager->SaveData();
  onSkip.Invoke();
  Refresh();
}
