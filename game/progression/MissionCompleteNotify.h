// MissionCompleteNotify: one slide-in notice of a completed daily mission: its description and
// a full progress bar, slid in from _fromX and faded in, then out again after _timeShow.
#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MissionSO.h"
#include "game/ui/ProcessTxtMarkCtrl.h"

class MissionCompleteNotify : public engine::Script {
  QUIMBEL_COMPONENT(MissionCompleteNotify, engine::Script)
 public:
  engine::Ref<engine::Text> _descriptionTxt;
  engine::Ref<ProcessTxtMarkCtrl> _process;
  engine::Ref<engine::RectTransform> _content;
  float _fromX = -900.0f;
  float _timeMove = 0.4f;
  float _timeShow = 2.0f;
  engine::Ease _moveEase = engine::Ease::OutBack;
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  void Fields(engine::FieldVisitor& v) override;

  void ShowNotify(MissionSO* mission);  // activates the view and plays it; it deactivates itself
  void Localize();
  MissionSO* Mission() const { return _missionSo; }

 private:
  MissionSO* _missionSo = nullptr;
  bool listening_ = false;
};
