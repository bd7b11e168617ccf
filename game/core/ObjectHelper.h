// ObjectHelper: a scene-surviving service for per-frame callbacks and delayed calls.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/SingletonDontDestroy.h"

class ObjectHelper : public SingletonDontDestroy<ObjectHelper> {
  QUIMBEL_COMPONENT(ObjectHelper, engine::Script)

 public:
  engine::Event<float> onUpdate;  // the frame's time step

  engine::RoutineHandle WaitForEndFrame(std::function<void()> callback);
  engine::RoutineHandle DelayCallback(float delay, std::function<void()> callback);  // scaled seconds

 protected:
  void Awake() override { engine::KeepAcrossScenes(&gameObject()); }
  void Update() override;
};
