// Behaviour: a component that can be enabled and disabled.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);  // raises OnEnable/OnDisable on an active object; routines go on
  bool isActiveAndEnabled() const;

 private:
  friend class Lifecycle;
  bool enabled_ = true;
};

}  // namespace engine
