// FadeTransition: a plain fade to an opaque cover and back, with the swap at the midpoint.
#pragma once

#include <functional>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

class FadeTransition : public engine::Script {
  QUIMBEL_COMPONENT(FadeTransition, engine::Script)

 public:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  float _transitionTime = 1.5f;

  void Fields(engine::FieldVisitor& v) override;

  // Activates, fades in over half the time, runs callOnSwap, fades out and deactivates.
  void Transition(std::function<void()> callOnSwap);
};
