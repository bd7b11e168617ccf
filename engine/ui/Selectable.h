// Selectable: the base of interactive controls. It tracks pointer hover and press to give a
// transition state, and is interactable only when its flag and every canvas group above allow.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Script,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  enum class Transition { None, ColorTint, SpriteSwap, Animation };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
  struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool IsInteractable() const;  // the flag and the canvas groups above
  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c) { colors_ = c; }

  SelectionState currentSelectionState() const;
  // The tint drawing multiplies the target graphic by (white without a colour-tint transition).
  Color transitionColor() const;
  void Select();  // makes this the event system's selected object

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
};

}  // namespace engine
