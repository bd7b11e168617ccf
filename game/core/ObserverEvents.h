// Qo::ObserverEvents<EventType, DataType>: a typed event bus keyed by an event value.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/ObserverHandler.h"

namespace Qo {

namespace detail {
// The form is chosen at compile time: a ToString for the key comes first, so that named enums log
// by name, then an enum's number, then a plain number. Other keys must convert to std::string.
template <class K>
std::string KeyText(const K& key) {
  if constexpr (requires { ToString(key); }) {
    return std::string(ToString(key));
  } else if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<std::underlying_type_t<K>>(key));
  } else if constexpr (std::is_arithmetic_v<K>) {
    return std::to_string(key);
  } else {
    return std::string(key);
  }
}
}  // namespace detail

// Handlers are called directly inside Notify, in the order they were registered. EventType must be
// ordered, as it is a map key.
template <class EventType, class DataType>
class ObserverEvents {
 public:
  using Handler = ObserverHandler<DataType>;
  virtual ~ObserverEvents() = default;

  virtual void Clear() { events_.clear(); }
  // The type stays known with an empty list, so a later UnRegisterEvent logs no warning, as it
  // would after Clear.
  virtual void ClearType(const EventType& type) {
    auto it = events_.find(type);
    if (it != events_.end()) it->second.clear();
  }
  virtual void RegisterEvent(const EventType& eventType, const Handler& observer) {
    auto& set = events_[eventType];
    // An equal handler is not added twice, so it is called once per Notify and one UnRegisterEvent
    // removes it.
    if (std::find(set.begin(), set.end(), observer) == set.end()) set.push_back(observer);
  }
  virtual void UnRegisterEvent(const EventType& eventType, const Handler& observer) {
    auto it = events_.find(eventType);
    if (it == events_.end()) {
      engine::Log::Warning("Event Type: {0} is not exists!", detail::KeyText(eventType));
      return;
    }
    auto& set = it->second;
    set.erase(std::remove(set.begin(), set.end(), observer), set.end());
  }
  virtual void Notify(const EventType& eventType, DataType data) {
    auto it = events_.find(eventType);
    if (it == events_.end()) return;
    int skipped = 0;
    for (const auto& h : it->second) {
      // Handlers that count as nothing stay listed and are only counted, giving one warning per
      // delivery instead of one for each.
      if (h.IsNothing()) {
        ++skipped;
        continue;
      }
      h(data);
    }
    if (skipped > 0) engine::Log::Warning("Event Type: {0} has {1} null!", detail::KeyText(eventType), skipped);
  }

 private:
  std::map<EventType, std::vector<Handler>> events_;
};

}  // namespace Qo
