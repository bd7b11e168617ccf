/*
 * Queues completed missions and plays them through a pool of notice views. AddCompleteMission only
 * queues; ShowMissionComplete starts the ShowRun coroutine, which takes missions from the front
 * and hands each to a free view. showing_ keeps runs from overlapping and is cleared at the end of
 * a run or by OnDisable.
 */
#include "game/progression/MissionNotifyCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void MissionNotifyCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_notifyList", _notifyList);
  v.Field("_delayShow", _delayShow);
}

void MissionNotifyCtrl::AddCompleteMission(MissionSO* mission) {
  if (mission) _missions.push_back(mission);
}

void MissionNotifyCtrl::ShowMissionComplete() {
  if (!_allowNotification || showing_ || _missions.empty()) return;
  if (!gameObject().activeInHierarchy()) return;  // kept for a run once the notices are shown again
  if (_notifyList.empty()) {
    engine::Log::Error("MissionNotifyCtrl on '{}': no notice views; {} completed missions stay queued", path(),
                       _missions.size());
    return;
  }
  // Set before the coroutine starts, so a request made during its first steps cannot start a
  // second run.
  showing_ = true;
  StartCoroutine(ShowRun(engine::Ref<MissionNotifyCtrl>(this)));
}

MissionCompleteNotify* MissionNotifyCtrl::GetNotify() const {
  for (const auto& view : _notifyList)
    if (view && !view->gameObject().activeInHierarchy()) return view.Get();
  return nullptr;
}

engine::Routine MissionNotifyCtrl::ShowRun(engine::Ref<MissionNotifyCtrl> self) {
  while (self && self->_allowNotification && !self->_missions.empty()) {
    // The mission leaves the queue only once a view is free, so one that waits here is not lost if
    // the run stops.
    if (!self->GetNotify()) {
      co_await engine::WaitUntil{[self] { return !self || self->GetNotify() != nullptr; }};
      if (!self) co_return;
      continue;  // the queue may have changed meanwhile
    }
    MissionSO* mission = self->_missions.front();
    self->_missions.pop_front();
    self->GetNotify()->ShowNotify(mission);
    // Seconds to milliseconds: 1.0 becomes 1000.
    co_await engine::Delay{static_cast<int>(self->_delayShow * 1000.0f)};
  }
  if (self) self->showing_ = false;
}
