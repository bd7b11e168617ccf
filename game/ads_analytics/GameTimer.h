// GameTimer: the run stopwatch on scaled time; counts only while the component is enabled.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "game/core/SingletonDontDestroy.h"

class GameTimer : public SingletonDontDestroy<GameTimer> {
  QUIMBEL_COMPONENT(GameTimer, engine::Script)
 public:
  void StartTimer();  // enables the component and restarts from 0
  void StopTimer();   // disables it; ElapsedTime keeps its value

  float ElapsedTime = 0.0f;

 protected:
  void Update() override;
};
