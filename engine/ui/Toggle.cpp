/*
 * Keeps an on/off state in step with its check mark and its group. Clicks and submits go through
 * Flip to Set, which applies the group rule, switches the graphic, lets the group turn the others
 * off and then raises the events. The group itself writes isOn_ directly and so passes by that
 * rule.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  ToggleGroup* g = group_.Get();
  // Refuses to switch off the last toggle that is on when the group demands one; the count
  // includes this toggle.
  if (!value && g && g->isActiveAndEnabled() && !g->allowSwitchOff() && g->ActiveToggles().size() <= 1) return;
  // The state changes before any handler runs, and the others' handlers run before this toggle's
  // own.
  isOn_ = value;
  ShowGraphic();
  if (value && g && g->isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  if (notify) Notify();
}

void Toggle::Notify() {
  onValueChangedBound_.Invoke(std::any(isOn_));
  onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  group_ = group;
  if (group) {
    group->RegisterToggle(this);
    if (isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() {
  ShowGraphic();
  if (ToggleGroup* g = group_.Get()) {
    // A group read from fields has not been told about this toggle, so registration happens here;
    // repeating it is harmless.
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::Flip() {
  // Only user input is checked for interactability; SetIsOn from code works on a disabled control
  // too.
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) Flip();
}
void Toggle::OnSubmit(BaseEventData&) { Flip(); }

void Toggle::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v.Field("isOn", isOn_);
  v.Field("group", group_);
  v.Field("graphic", graphic_);
  v.Field("onValueChanged", onValueChangedBound_);
}

}  // namespace engine
