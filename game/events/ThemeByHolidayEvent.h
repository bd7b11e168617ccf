// ThemeByHolidayEvent: asks which seasonal event is on once remote configuration has arrived;
// it themes nothing yet.
#pragma once

#include <any>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/HolidayEventType.h"

class ThemeByHolidayEvent : public engine::Script {
  QUIMBEL_COMPONENT(ThemeByHolidayEvent, engine::Script)
 public:
  HolidayEventType m_HolidayEventType = HolidayEventType::None;

  void Fields(engine::FieldVisitor& v) override;
  HolidayEventType CurrentEvent() const { return currentEvent_; }  // as last asked

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnFetchRemote(const std::any&);
  HolidayEventType currentEvent_ = HolidayEventType::None;
};
