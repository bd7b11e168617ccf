// AssignedMissionCtrl: one row of the mission dialog: the mission's picture, its description,
// its progress bar, the go and skip buttons and the finished mark. A skip plays a rewarded video
// and, once earned, finishes the mission (saved, no notice).
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MissionSO.h"
#include "game/progression/DailyMission.h"
#include "game/progression/MissionIconCtrl.h"
#include "game/ui/ProcessTxtMarkCtrl.h"

class AssignedMissionCtrl : public engine::Script {
  QUIMBEL_COMPONENT(AssignedMissionCtrl, engine::Script)
 public:
  static constexpr const char* kSkipPlacement = "skip-daily-mission";

  engine::Event<> onSkip;
  engine::Ref<MissionIconCtrl> _MissionIcon;
  engine::Ref<engine::Text> _DescriptionTxt;
  engine::Ref<ProcessTxtMarkCtrl> _ProcessCtrl;
  engine::Ref<engine::Button> _DirectBtn;
  engine::Ref<engine::Button> _SkipBtn;
  engine::Ref<engine::GameObject> _CompletedObj;
  AssignedMission* _AssignedMission = nullptr;
  MissionSO* _MissionSO = nullptr;

  void Fields(engine::FieldVisitor& v) override;

  bool IsCompleted() const;
  virtual bool Init(AssignedMission* assigned);
  void Refresh();
  void Localize();
  void OnPressDirectBtn();
  void OnPressSkipBtn();
  void SkipMission();

 protected:
  void Awake() override;
  void OnEnable() override;
};
