// PressRelay: tells listeners when its object is pressed and released, for a control whose
// press and release mean different things (the fishing half's back button).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"

class PressRelay : public engine::Script, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  QUIMBEL_COMPONENT(PressRelay, engine::Script)
 public:
  engine::Event<> onPress;
  engine::Event<> onRelease;

  void OnPointerDown(engine::PointerEventData&) override { onPress.Invoke(); }
  void OnPointerUp(engine::PointerEventData&) override { onRelease.Invoke(); }
};
