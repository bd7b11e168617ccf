// ToggleGroup: at most one of its toggles is on (exactly one unless switching off is allowed).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;  // serialized fields (scene files)
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool notify = true);  // turns the others off
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;  // the toggles that are on
  void SetAllTogglesOff(bool notify = true);

 private:
  std::vector<Ref<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace engine
