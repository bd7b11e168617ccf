// EasterEventPopup: the Easter event dialog; closing it records on the registered Easter
// controller that it has been shown in this run.
#pragma once

#include <functional>

#include "engine/core/TypeRegistry.h"
#include "game/ui/Popup.h"

class EasterEventPopup : public Popup {
  QUIMBEL_COMPONENT(EasterEventPopup, Popup)
 public:
  void HidePopup(std::function<void()> callbackOnComplete) override;
};
