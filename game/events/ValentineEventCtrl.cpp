/*
 * Puts the scene's themed objects in the normal or the Valentine look and decides once which one
 * stays. Awake gathers the objects, applies the normal look and copies the calendar window. Each
 * OnEnable then either decides at once or starts a routine that checks for the remote values frame
 * by frame. Decide latches decided_, so later enables change nothing. SetActiveEvent is the shared
 * last step that pushes the look to the objects and starts the timers.
 */
#include "game/events/ValentineEventCtrl.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "game/core/EventDateTimeUtils.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/RemoteValue.h"

namespace {
// The developer toggle's state, shared by every controller of the run.
struct ToggleState {
  bool active = true;
};
}  // namespace

void ValentineEventCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_timers", _timers);
  v.Field("_events", _events);
}

bool ValentineEventCtrl::IsTimeEvent() {
  return EventDateTimeUtils::IsNowInTime(_eventDateTime.TimeStartEvent, _eventDateTime.TimeEndEvent);
}

bool ValentineEventCtrl::IsActiveEvent() { return RemoteValue::ACTIVE_VALENTINE_EVENT() && IsTimeEvent(); }

void ValentineEventCtrl::Awake() {
  // The list must be filled first, since SetActiveEvent walks it; on an empty list the normal look
  // would reach no object.
  CollectEventObjects();
  SetActiveEvent(false);
  HolidayEventManager* calendar = HolidayEventManager::Instance();
  const EventDateTime* entry = calendar ? calendar->GetEventDateTime(HolidayEventType::Valentine) : nullptr;
  if (entry) {
    _eventDateTime = *entry;
  } else {
    engine::Log::Error("ValentineEventCtrl on '{}': the seasonal calendar has no Valentine entry", path());
  }
  if (calendar) {
    try {
      calendar->RegisterHolidayEvent(this);
    } catch (const std::invalid_argument& e) {
      engine::Log::Error("ValentineEventCtrl on '{}': {}", path(), e.what());
    }
  }
}

// Routines end with their object's deactivation: an undecided controller waits again when its
// object comes back.
void ValentineEventCtrl::OnEnable() { StartWaitingForRemote(); }

void ValentineEventCtrl::StartWaitingForRemote() {
  if (decided_) return;
  if (RemoteValue::IsFetchValue()) {
    Decide();
    return;
  }
  StartCoroutine(WaitForRemote(engine::Ref<ValentineEventCtrl>(this)));
}

engine::Routine ValentineEventCtrl::WaitForRemote(engine::Ref<ValentineEventCtrl> self) {
  while (self && !RemoteValue::IsFetchValue()) co_await engine::WaitForNextFrame{};
  // Checks decided_ again after the wait, so the decision is made at most once.
  if (self && !self->decided_) self->Decide();
}

void ValentineEventCtrl::Decide() {
  decided_ = true;
  SetActiveEvent(IsActiveEvent());
}

void ValentineEventCtrl::CollectEventObjects() {
  // Clearing first lets TestActiveEvent collect again without listing an object twice.
  _eventObjects.clear();
  for (IGameEventObject* object : gameObject().GetComponents<IGameEventObject>()) _eventObjects.emplace_back(object);
}

void ValentineEventCtrl::SetActiveEvent(bool active) {
  active_ = active;
  for (const auto& object : _eventObjects)
    if (object) object->SetActiveEvent(active);
  if (!active) return;
  // Read once, so that the timers all start from the same number of seconds.
  const double seconds = _eventDateTime.GetRemainingTime().TotalSeconds();
  for (const auto& timer : _timers)
    if (timer) timer->Init(seconds);
}

void ValentineEventCtrl::TestActiveEvent() {
  // A reference into the run's shared state, so the flip below carries over to the next call on
  // any controller. The first call applies true, the second false; the countdowns are not started
  // here.
  bool& toggle = engine::RunLocal<ToggleState>().active;
  CollectEventObjects();
  for (const auto& object : _eventObjects)
    if (object) object->SetActiveEvent(toggle);
  active_ = toggle;
  toggle = !toggle;
}
