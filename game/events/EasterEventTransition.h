// EasterEventTransition: a screen transition slot of the Easter screens that does nothing; the
// egg-catch panel plays its own entry animation.
#pragma once

#include <functional>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"

class EasterEventTransition : public engine::Script {
  QUIMBEL_COMPONENT(EasterEventTransition, engine::Script)
 public:
  void Transition(std::function<void()> onSwap, std::function<void()> onComplete) {}
};
