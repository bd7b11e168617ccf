// Button: a selectable that raises onClick when tapped while interactable.
#pragma once

#include "engine/core/BoundEvent.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  void Fields(FieldVisitor& v) override;                // serialized fields (scene files)
  Event<> onClick;                                      // listeners added in code, after the scene-bound calls
  BoundEvent& onClickBound() { return onClickBound_; }  // calls bound in the scene file

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  void Press();
  BoundEvent onClickBound_;
};

}  // namespace engine
