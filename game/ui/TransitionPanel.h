// TransitionPanel: the common full-screen cover. The overlay fades in over half the time while
// a strip slides across; the swap runs when the overlay is opaque, then it fades out.
#pragma once

#include <functional>

#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class TransitionPanel : public engine::Script {
  QUIMBEL_COMPONENT(TransitionPanel, engine::Script)

 public:
  engine::Ref<engine::CanvasGroup> _overlay;
  engine::Ref<engine::RectTransform> _transition;  // the sliding strip
  engine::AudioClip* _sound = nullptr;
  float _transitionTime = 1.0f;
  engine::Vector2 _originTranPos;  // the strip's placed position, read at creation
  engine::Vector2 _toTransPos;     // its mirror through the anchor

  void Fields(engine::FieldVisitor& v) override;

  // Either callback may be empty; the panel deactivates after callOnCompleted.
  void Transition(std::function<void()> callOnSwap, std::function<void()> callOnCompleted);

 protected:
  void Awake() override;
  void OnDisable() override;  // an interrupted transition runs no callback later
};
