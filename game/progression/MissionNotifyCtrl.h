// MissionNotifyCtrl: the queue of completed daily missions and its showing runs. Screens ask for
// a run at calm moments; a run shows the queued missions one at a time, _delayShow seconds of
// real time apart, each on a free notice view (it waits for one), and ends when the queue is
// empty. One run at a time: a mission queued during a run is shown by that run, none twice.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/MissionSO.h"
#include "game/progression/MissionCompleteNotify.h"

class MissionNotifyCtrl : public engine::Script {
  QUIMBEL_COMPONENT(MissionNotifyCtrl, engine::Script)
 public:
  std::vector<engine::Ref<MissionCompleteNotify>> _notifyList;
  float _delayShow = 1.0f;

  void Fields(engine::FieldVisitor& v) override;

  void AddCompleteMission(MissionSO* mission);
  // Starts a showing run unless one is under way or notices are not allowed; returns at once.
  void ShowMissionComplete();
  void SetAllowNotification(bool allow) { _allowNotification = allow; }
  bool AllowNotification() const { return _allowNotification; }
  // The first notice view that is not active in the hierarchy; null when all are busy.
  MissionCompleteNotify* GetNotify() const;

  const std::deque<MissionSO*>& Queue() const { return _missions; }
  bool IsShowing() const { return showing_; }

 protected:
  void OnDisable() override { showing_ = false; }  // its routine stops with the object

 private:
  static engine::Routine ShowRun(engine::Ref<MissionNotifyCtrl> self);

  std::deque<MissionSO*> _missions;
  bool _allowNotification = true;
  bool showing_ = false;
};
