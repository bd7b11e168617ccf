// Button: a selectable that raises onClick when tapped while interactable.
#pragma once

#include <functional>

#include "engine/core/BoundEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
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

// Calls `method` of `target` (with `args`) at each click of `button` while the target lives; the
// handler expires with it. A null button binds nothing and gives token 0.
template <class T, class Method, class... Args>
Event<>::Token BindClick(Button* button, T* target, Method method, Args... args) {
  if (!button) return 0;
  Ref<T> alive(target);
  return button->onClick.Add(target, [alive, method, args...] {
    if (alive) std::invoke(method, alive.Get(), args...);
  });
}
template <class T, class Method, class... Args>
Event<>::Token BindClick(const Ref<Button>& button, T* target, Method method, Args... args) {
  return BindClick(button.Get(), target, method, args...);
}

}  // namespace engine
