/*
 * Holds weak membership of toggles and turns the others off when one comes on. Toggles add
 * themselves when enabled or given a group, and call NotifyToggleOn after switching on. Members
 * are switched off by writing their state directly, with their events raised only on request.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  for (auto& t : toggles_)
    if (t.Get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Also sweeps out references whose toggle no longer exists.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  // Works on a copy, because a handler run by Notify may register or unregister toggles and so
  // invalidate the iteration.
  auto list = toggles_;
  for (auto& ref : list) {
    Toggle* t = ref.Get();
    if (!t || t == toggle || !t->isOn()) continue;
    t->isOn_ = false;  // directly: the group rule must not keep it on
    t->ShowGraphic();
    if (notify) t->Notify();
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& ref : toggles_)
    if (Toggle* t = ref.Get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  auto list = toggles_;
  for (auto& ref : list) {
    Toggle* t = ref.Get();
    if (!t || !t->isOn()) continue;
    // Written directly, so this empties the group even when switching off is not allowed.
    t->isOn_ = false;
    t->ShowGraphic();
    if (notify) t->Notify();
  }
}

void ToggleGroup::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("allowSwitchOff", allowSwitchOff_);
}

}  // namespace engine
