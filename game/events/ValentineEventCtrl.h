// ValentineEventCtrl: the Valentine look of the scene. At creation every themed object on its
// own scene object is put in the normal look; once this run's remote configuration has been
// applied, the event is decided for the rest of the run: on when the remote flag
// "ACTIVE_VALENTINE_EVENT" is on and local time lies within the calendar's Valentine window.
// While on, the themed objects show the event look and the countdowns count to the window's end.
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventDateTime.h"
#include "game/core/IHolidayEvent.h"
#include "game/events/BaseEventObject.h"
#include "game/events/IGameEventObject.h"
#include "game/ui/CountdownTimer.h"

class ValentineEventCtrl : public engine::Script, public IHolidayEvent {
  QUIMBEL_COMPONENT(ValentineEventCtrl, engine::Script)
 public:
  std::vector<engine::Ref<CountdownTimer>> _timers;
  std::vector<engine::Ref<BaseEventObject>> _events;  // not driven by anything

  void Fields(engine::FieldVisitor& v) override;

  bool IsTimeEvent() override;  // local time within the Valentine window, bounds included
  HolidayEventType GetHolidayEventType() override { return HolidayEventType::Valentine; }
  EventDateTime GetEventDateTime() override { return _eventDateTime; }

  // Every themed object to the event look (true) or the normal look; when on, the countdowns
  // start from the time left until the window's end.
  void SetActiveEvent(bool active);
  bool IsActiveEvent();  // the remote flag and the window, asked now
  // Developer toggle: the themed objects, collected again, alternate between the two looks.
  void TestActiveEvent();

  bool Decided() const { return decided_; }  // the run's decision has been made
  bool Active() const { return active_; }    // the look last set

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void CollectEventObjects();
  void StartWaitingForRemote();
  static engine::Routine WaitForRemote(engine::Ref<ValentineEventCtrl> self);
  void Decide();

  EventDateTime _eventDateTime;
  std::vector<engine::Ref<IGameEventObject>> _eventObjects;
  bool decided_ = false;
  bool active_ = false;
};
