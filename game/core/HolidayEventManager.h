// HolidayEventManager: tells which seasonal event is on now, gives an event's calendar entry, and
// keeps a registry of event controllers by type.
#pragma once

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/HolidayEventCalendarSO.h"
#include "game/core/IHolidayEvent.h"
#include "game/core/SingletonDontDestroy.h"

class HolidayEventManager : public SingletonDontDestroy<HolidayEventManager> {
  QUIMBEL_COMPONENT(HolidayEventManager, engine::Script)

 public:
  HolidayEventCalendarSO* _holidayEventCalendarSo = nullptr;  // editor field

  HolidayEventType GetCurrentEvent() const;
  const EventDateTime* GetEventDateTime(HolidayEventType holidayEventType) const;

  // Throws std::invalid_argument when a controller of the type is already registered.
  template <class T>
  void RegisterHolidayEvent(T* holidayEvent) {
    auto key = std::type_index(typeid(T));
    if (holidayEvents_.count(key))
      throw std::invalid_argument("An item with the same key has already been added. Key: " + engine::TypeName<T>());
    holidayEvents_.emplace(key, engine::Ref<IHolidayEvent>(holidayEvent));
  }
  template <class T>
  T* GetEvent() const {
    auto it = holidayEvents_.find(std::type_index(typeid(T)));
    return it == holidayEvents_.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }

  void Fields(engine::FieldVisitor& visitor) override;

 private:
  std::unordered_map<std::type_index, engine::Ref<IHolidayEvent>> holidayEvents_;
};
