// EasterEventCtrl: the Easter event's controller on the home screen. Inside the calendar's
// Easter window it registers itself with HolidayEventManager, shows the event button from
// _showLv, owns the saved UserEasterEvent (coupons, hearts, eggs in nests), refills the hearts on
// the first start of a day, and saves every change at once, raising onChangeData when the save
// has finished. Outside the window it removes the button and does nothing else.
#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/EventDateTime.h"
#include "game/core/IHolidayEvent.h"
#include "game/events/UserEasterEvent.h"

class EasterEventCtrl : public engine::Script, public IHolidayEvent {
  QUIMBEL_COMPONENT(EasterEventCtrl, engine::Script)
 public:
  static constexpr const char* STORAGE = "SaveLocal";
  static constexpr const char* SAVED_KEY = "UserEasterEvent";
  static constexpr const char* DEFAULT_DATA = "DefaultData/default-user-easter-event";

  engine::Event<> onChangeData;  // after each save of the record has finished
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
  void OnPressEventBtn();                                            // opens the egg-catch panel

  int GetCouponAmount() const { return _userEasterEvent.Coupon; }
  int GetHeartAmount() const { return _userEasterEvent.Heart; }
  void AddCoupon(int amount);  // any amount, no bound; saves
  void AddHeart(int amount);
  void SetCoupon(int amount);
  bool TakeCoupon(int amount);  // false (nothing changed, no save) when fewer are owned
  bool TakeHeart(int amount);

  std::vector<UserEasterEgg>& GetEggs() { return _userEasterEvent.Eggs; }
  std::vector<bool> GetSlots() const;  // _nestSlotAmount entries, true where a nest is taken
  int GetNestIndex() const;            // the lowest free nest, -1 when all are taken
  bool CanTakeEgg() const { return GetNestIndex() >= 0; }
  void AddEgg(UserEasterEgg egg);                      // into the lowest free nest (-1 when none); saves
  void RemoveEgg(const UserEasterEgg& egg);            // the first equal egg; saves; none equal: nothing
  void SkipEggHatchingTime(const UserEasterEgg& egg);  // the first equal egg becomes hatched; saves

  void SaveData();
  // The record has been loaded (or its default taken); before that nothing is saved.
  bool IsLoaded() const { return _isLoaded; }
  const UserEasterEvent& GetUserEasterEvent() const { return _userEasterEvent; }

 protected:
  void Awake() override;

 private:
  void OnLvUp(const std::any& level);
  void ShowButtonWhenLevelReached();
  void OnLoaded(std::optional<UserEasterEvent> loaded);
  static UserEasterEvent LoadDefaultData();
  UserEasterEgg* FindEgg(const UserEasterEgg& egg);

  EventDateTime _eventDateTime;
  UserEasterEvent _userEasterEvent;
  bool _isShowPopupEvent = false;
  bool _isLoaded = false;
};
