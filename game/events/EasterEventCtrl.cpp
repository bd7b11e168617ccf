/*
 * Owns the player's Easter record in memory and keeps the saved copy in step with it. Awake checks
 * the event window, registers the controller, starts loading the record and decides when the
 * button appears. The changing methods edit the record first and then call SaveData, whose
 * completion raises onChangeData for listeners such as the currency bar. Until OnLoaded has run,
 * the record is a placeholder and SaveData refuses to write it. Eggs are matched by equality and
 * placed by nest index.
 */
#include "game/events/EasterEventCtrl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/text/DateTime.h"
#include "game/core/DataManager.h"
#include "game/core/EasterEggSO.h"
#include "game/core/EventDateTimeUtils.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/LevelUtils.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/core/ResourceManager.h"
#include "game/core/TimeFormat.h"
#include "game/events/EasterEggReward.h"
#include "game/ui/UIManager.h"

void EasterEventCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_easterEventBtn", _easterEventBtn);
  v.Field("_showLv", _showLv);
  v.Field("_maxHeart", _maxHeart);
  v.Field("_nestSlotAmount", _nestSlotAmount);
}

bool EasterEventCtrl::IsTimeEvent() {
  return EventDateTimeUtils::IsNowInTime(_eventDateTime.TimeStartEvent, _eventDateTime.TimeEndEvent);
}

bool EasterEventCtrl::NeedShowPopupEvent() const { return LevelUtils::GetUserLevel() >= _showLv && !_isShowPopupEvent; }

void EasterEventCtrl::Awake() {
  HolidayEventManager* calendar = HolidayEventManager::Instance();
  if (const EventDateTime* entry = calendar ? calendar->GetEventDateTime(HolidayEventType::Easter) : nullptr)
    _eventDateTime = *entry;
  // IsTimeEvent reads _eventDateTime, so the calendar entry has to be copied before this test.
  if (!calendar || !IsTimeEvent()) {
    if (_easterEventBtn) engine::Destroy(&_easterEventBtn->gameObject());
    return;
  }
  if (_easterEventBtn) _easterEventBtn->gameObject().SetActive(false);
  calendar->RegisterHolidayEvent(this);
  for (const EasterEggSO* so : ResourceManager::Instance().LoadAllSo<EasterEggSO>(true))
    EasterEggReward::CheckAsset(*so);
  engine::Ref<EasterEventCtrl> self(this);
  DataManager::Instance().Load<UserEasterEvent>(STORAGE, SAVED_KEY, [self](std::optional<UserEasterEvent> loaded) {
    // The controller may be destroyed before the load finishes; the Ref keeps the callback from
    // touching it then.
    if (self) self->OnLoaded(std::move(loaded));
  });
  engine::BindClick(_easterEventBtn, this, &EasterEventCtrl::OnPressEventBtn);
  // The level observer is added just while the level is too low; otherwise the button is shown
  // straight away.
  if (LevelUtils::GetUserLevel() < _showLv) {
    Qo::Observer::Instance().AddObserver(ObserverTopic::OnLvUp, Qo::ObserverCallback(this, &EasterEventCtrl::OnLvUp));
  } else {
    ShowButtonWhenLevelReached();
  }
}

void EasterEventCtrl::OnLvUp(const std::any&) {
  if (LevelUtils::GetUserLevel() < _showLv) return;
  // The observer is done once the level is reached. The callback is built from the same object and
  // method as in Awake so that it names the same registration.
  Qo::Observer::Instance().RemoveObserver(ObserverTopic::OnLvUp, Qo::ObserverCallback(this, &EasterEventCtrl::OnLvUp));
  ShowButtonWhenLevelReached();
}

void EasterEventCtrl::ShowButtonWhenLevelReached() {
  if (_easterEventBtn) _easterEventBtn->gameObject().SetActive(true);
}

void EasterEventCtrl::OnPressEventBtn() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowEasterEventPanel();
}

UserEasterEvent EasterEventCtrl::LoadDefaultData() {
  engine::TextAsset* text = engine::Resources::LoadText(DEFAULT_DATA);
  std::optional<UserEasterEvent> record = text ? UserEasterEvent::Parse(text->text) : std::nullopt;
  if (!record) {
    engine::Log::Error("The default Easter record '{}' is missing or malformed; starting from an empty record",
                       DEFAULT_DATA);
    return {};
  }
  return *record;
}

void EasterEventCtrl::OnLoaded(std::optional<UserEasterEvent> loaded) {
  // A malformed file has been moved aside by the storage (error logged) and reads as none.
  if (loaded) {
    _userEasterEvent = std::move(*loaded);
  } else {
    engine::Log::Info("Load default data for UserEasterEvent data!");
    _userEasterEvent = LoadDefaultData();
  }
  // This must be set before the saves below, because SaveData drops the write while it is false.
  _isLoaded = true;
  const std::string today = TimeFormat::ToIso8601(engine::DateTime::Today());
  // Hearts are raised to the maximum, never lowered. With _maxHeart 3 and a new date, 1 heart
  // becomes 3 while 5 stays 5; on the same date nothing is refilled.
  if (_userEasterEvent.LastLogin != today && _userEasterEvent.Heart < _maxHeart) {
    _userEasterEvent.Heart = _maxHeart;
    SaveData();
  }
  _userEasterEvent.LastLogin = today;
  SaveData();
}

void EasterEventCtrl::SaveData() {
  if (!_isLoaded) {
    // The saved record is still on its way; writing the placeholder would replace it.
    engine::Log::Warning("UserEasterEvent is not loaded yet; the change is not saved");
    return;
  }
  engine::Ref<EasterEventCtrl> self(this);
  DataManager::Instance().Save(STORAGE, SAVED_KEY, _userEasterEvent, [self](bool saved) {
    if (!saved) engine::Log::Error("Save UserEasterEvent data failed!");
    // Listeners are told even when the save failed, since the record in memory has already
    // changed. The early return above tells them nothing.
    if (self) self->onChangeData.Invoke();
  });
}

void EasterEventCtrl::AddCoupon(int amount) {
  _userEasterEvent.Coupon += amount;
  SaveData();
}

void EasterEventCtrl::AddHeart(int amount) {
  _userEasterEvent.Heart += amount;
  SaveData();
}

void EasterEventCtrl::SetCoupon(int amount) {
  _userEasterEvent.Coupon = amount;
  SaveData();
}

bool EasterEventCtrl::TakeCoupon(int amount) {
  // With 2 coupons and an amount of 3 the difference is -1, so the call fails; an amount of 2
  // leaves 0 and succeeds.
  if (_userEasterEvent.Coupon - amount < 0) return false;
  _userEasterEvent.Coupon -= amount;
  SaveData();
  return true;
}

bool EasterEventCtrl::TakeHeart(int amount) {
  if (_userEasterEvent.Heart - amount < 0) return false;
  _userEasterEvent.Heart -= amount;
  SaveData();
  return true;
}

std::vector<bool> EasterEventCtrl::GetSlots() const {
  // A negative slot count would turn into a huge size in the cast, so it is raised to 0 first.
  // Eggs whose index lies outside the slots, such as -1 or 9 with 9 nests, mark nothing.
  std::vector<bool> slots(static_cast<std::size_t>(std::max(_nestSlotAmount, 0)), false);
  for (const UserEasterEgg& egg : _userEasterEvent.Eggs)
    if (egg.NestIndex >= 0 && egg.NestIndex < _nestSlotAmount) slots[static_cast<std::size_t>(egg.NestIndex)] = true;
  return slots;
}

// With nests 0, 1 and 3 taken the result is 2, so gaps left by removed eggs are filled first.
int EasterEventCtrl::GetNestIndex() const {
  std::vector<bool> slots = GetSlots();
  auto free = std::find(slots.begin(), slots.end(), false);
  return free == slots.end() ? -1 : static_cast<int>(free - slots.begin());
}

void EasterEventCtrl::AddEgg(UserEasterEgg egg) {
  // Whatever index the caller passed is overwritten. When all nests are taken the egg is still
  // stored, at -1, and GetSlots skips it.
  egg.NestIndex = GetNestIndex();
  _userEasterEvent.Eggs.push_back(std::move(egg));
  SaveData();
}

// The pointer leads into the Eggs vector, so adding or removing an egg can invalidate it; use it
// at once.
UserEasterEgg* EasterEventCtrl::FindEgg(const UserEasterEgg& egg) {
  auto it = std::find(_userEasterEvent.Eggs.begin(), _userEasterEvent.Eggs.end(), egg);
  return it == _userEasterEvent.Eggs.end() ? nullptr : &*it;
}

void EasterEventCtrl::RemoveEgg(const UserEasterEgg& egg) {
  auto& eggs = _userEasterEvent.Eggs;
  auto it = std::find(eggs.begin(), eggs.end(), egg);
  if (it == eggs.end()) return;
  eggs.erase(it);
  SaveData();
}

void EasterEventCtrl::SkipEggHatchingTime(const UserEasterEgg& egg) {
  UserEasterEgg* found = FindEgg(egg);
  if (!found) return;
  // An empty TakeAt is what marks an egg as hatched.
  found->TakeAt.clear();
  SaveData();
}
