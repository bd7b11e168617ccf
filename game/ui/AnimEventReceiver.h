// AnimEventReceiver: relays animation events that name OnTriggerEvent to a callback.
#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"

class AnimEventReceiver : public engine::MonoBehaviour {
  QUIMBEL_COMPONENT(AnimEventReceiver, engine::MonoBehaviour)

 public:
  std::function<void(const std::string&)> OnTriggerEvents;

  void OnTriggerEvent(std::string eventName) {
    if (OnTriggerEvents) OnTriggerEvents(eventName);
  }
};
