/*
 * Switches both looks in one pass over the entries, skipping those without an object.
 */
#include "game/events/GameEventActiveObjects.h"

void GameEventActiveObjects::Fields(engine::FieldVisitor& v) { v.Field("_objects", _objects); }

void GameEventActiveObjects::SetActiveEvent(bool active) {
  for (const auto& [object, eventLook] : _objects)
    if (object) object->SetActive(eventLook == active);
}
