// PhoneLiveEvent: passes pointer down and up on the phone to whoever set the actions.
#pragma once

#include <functional>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

class PhoneLiveEvent : public engine::Script, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  QUIMBEL_COMPONENT(PhoneLiveEvent, engine::Script)
 public:
  std::function<void()> PointerUp;
  std::function<void()> PointerDown;

  void OnPointerDown(engine::PointerEventData&) override {
    if (PointerDown) PointerDown();
  }
  void OnPointerUp(engine::PointerEventData&) override {
    if (PointerUp) PointerUp();
  }
};
