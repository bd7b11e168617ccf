// EasterEventPopup: the Easter event's announcement, offered once per run by the home screen:
// the time left until the event ends, redrawn every frame, and its pages. Closing it records on
// the registered Easter controller that it has been shown in this run.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "game/ui/PageSlider.h"
#include "game/ui/Popup.h"

class EasterEventPopup : public Popup {
  QUIMBEL_COMPONENT(EasterEventPopup, Popup)
 public:
  engine::Ref<engine::Text> _timeLeftTxt;
  engine::Ref<PageSlider> _slider;

  void Fields(engine::FieldVisitor& v) override;
  void HidePopup(std::function<void()> callbackOnComplete) override;
  const engine::DateTime& EndDate() const { return _endDate; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::DateTime _endDate;
};
