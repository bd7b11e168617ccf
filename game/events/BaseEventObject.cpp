/*
 * Maps field names to the object references and switches objects by event name; unset references
 * are skipped, and of two objects sharing a name only the earlier is activated.
 */
#include "game/events/BaseEventObject.h"

void BaseEventObject::Fields(engine::FieldVisitor& v) {
  v.Field("_DefaultObject", m_DefaultObject);
  v.Field("_EventObjects", m_EventObjects);
}

void BaseEventObject::SetActiveEvent(const std::string& eventName) {
  if (eventName.empty()) {
    if (m_DefaultObject) m_DefaultObject->SetActive(true);
    return;
  }
  if (m_DefaultObject) m_DefaultObject->SetActive(false);
  for (const auto& object : m_EventObjects) {
    if (object && object->name() == eventName) {
      object->SetActive(true);
      return;
    }
  }
}
