// Button: a selectable that raises onClick when tapped while interactable.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  void Press();
};

}  // namespace engine
