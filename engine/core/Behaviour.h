// Behaviour: a component that can be enabled and disabled.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);  // raises OnEnable/OnDisable on an active object; routines go on
  bool isActiveAndEnabled() const;

 protected:
  // Runs as the lifecycle marks the behaviour's OnEnable as started (hooksEnabled() true) or its
  // OnDisable as due (false): for engine types that list their enabled instances, so that their
  // subclasses' hooks need not call a base.
  virtual void HooksEnabledChanged() {}
  bool hooksEnabled() const { return hooksEnabled_; }

 private:
  friend class Lifecycle;
  bool enabled_ = true;
};

}  // namespace engine
