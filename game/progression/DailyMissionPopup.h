// DailyMissionPopup: the daily-mission dialog: one row per mission of the day, the day's reward
// and its claim, enabled once every mission is finished and until it is claimed. A claim of
// coins flies them to the home coin bar; a decor reward is granted and equipped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progression/AssignedMissionCtrl.h"
#include "game/progression/DailyMission.h"
#include "game/progression/RewardIcon.h"
#include "game/ui/DailyMissionNotice.h"
#include "game/ui/Popup.h"

class DailyMissionPopup : public Popup {
  QUIMBEL_COMPONENT(DailyMissionPopup, Popup)
 public:
  engine::Ref<engine::Button> _ClaimBtn;
  engine::Ref<AssignedMissionCtrl> _AssignedMissionPrefab;  // the row template
  engine::Ref<engine::Transform> _Content;
  engine::Ref<engine::Text> _RewardDescriptionTxt;
  engine::Ref<RewardIcon> _RewardIcon;
  engine::Ref<DailyMissionNotice> _Notice;
  std::vector<engine::Ref<AssignedMissionCtrl>> _AssignedMissions;

  void Fields(engine::FieldVisitor& v) override;

  virtual bool Init(DailyMission* mission);  // once per run: the rows and the reward picture
  void Refresh();
  void LocalizeRewardDescription();
  void OnPressClaimBtn();
  // The dialog's show; the intro unlocks every button at its end, so the claim is set again then.
  void ShowPopup(std::function<void()> onCompleted) override;
  using Popup::ShowPopup;
  DailyMission* Mission() const { return _mission; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  DailyMission* _mission = nullptr;
};
