// AnimEventReceiver: relays animation events that name OnTriggerEvent to a callback.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class AnimEventReceiver : public engine::Script {
  QUIMBEL_COMPONENT(AnimEventReceiver, engine::Script)

 public:
  std::function<void(const std::string&)> OnTriggerEvents;

  void OnTriggerEvent(std::string eventName) {
    if (OnTriggerEvents) OnTriggerEvents(eventName);
  }
};
