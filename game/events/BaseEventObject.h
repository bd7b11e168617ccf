// BaseEventObject: a default object and one object per event, matched by the object's name.
// Nothing in the game names an event for it yet.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/events/IEventObject.h"

class BaseEventObject : public engine::Script, public IEventObject {
  QUIMBEL_COMPONENT(BaseEventObject, engine::Script)
 public:
  engine::Ref<engine::GameObject> m_DefaultObject;
  std::vector<engine::Ref<engine::GameObject>> m_EventObjects;

  void Fields(engine::FieldVisitor& v) override;
  // An empty name shows the default object; another hides it and shows the first event object
  // of that name (none: nothing else changes).
  void SetActiveEvent(const std::string& eventName) override;
};
