// EasterEventCtrl: the Easter event's controller on the home screen. Inside the calendar's
// Easter window it registers itself with HolidayEventManager and shows the event button from
// _showLv; outside it removes the button. It also tells the home popup queue whether the event
// dialog is still due in this run.
#pragma once

#include <any>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/EventDateTime.h"
#include "game/core/IHolidayEvent.h"

class EasterEventCtrl : public engine::Script, public IHolidayEvent {
  QUIMBEL_COMPONENT(EasterEventCtrl, engine::Script)
 public:
  engine::Ref<engine::Button> _easterEventBtn;
  int _showLv = 2;
  int _maxHeart = 3;
  int _nestSlotAmount = 9;

  void Fields(engine::FieldVisitor& v) override;

  bool IsTimeEvent() override;  // local time within the Easter window, bounds included
  HolidayEventType GetHolidayEventType() override { return HolidayEventType::Easter; }
  EventDateTime GetEventDateTime() override { return _eventDateTime; }

  // The player's level reaches _showLv and the event dialog has not been closed in this run.
  bool NeedShowPopupEvent() const;
  void SetShowPopupEvent(bool shown) { _isShowPopupEvent = shown; }  // the event dialog records its close

 protected:
  void Awake() override;

 private:
  void OnLvUp(const std::any& level);
  void ShowButtonWhenLevelReached();

  EventDateTime _eventDateTime;
  bool _isShowPopupEvent = false;
};
