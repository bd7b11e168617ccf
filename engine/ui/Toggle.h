// Toggle: an on/off selectable. A tap flips it and raises onValueChanged; in a group, turning one
// on turns the others off. Drawing shows `graphic` (the check mark) only while on.
#pragma once

#include "engine/core/BoundEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  Event<bool> onValueChanged;             // after the calls bound in the scene file
  BoundEvent& onValueChangedBound() { return onValueChangedBound_; }

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);               // raises onValueChanged when it changes
  void SetIsOnWithoutNotify(bool value);  // no handler runs
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;  // turns members off directly
  void Set(bool value, bool notify);
  void Notify();
  void Flip();
  void ShowGraphic();  // the check mark is enabled exactly while on

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  BoundEvent onValueChangedBound_;
};

}  // namespace engine
