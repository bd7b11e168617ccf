// CountdownTime: the time bar of one cup. Counts the cup's seconds at the end of every frame
// and shows the remaining fraction through its curve; calls back once when time is up.
#pragma once

#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

class CountdownTime : public engine::Script {
  QUIMBEL_COMPONENT(CountdownTime, engine::Script)
 public:
  static constexpr float kDuration = 6.0f;  // PartTimeJobPanel::TIME_MAKE_ONE_BOBA_TEA

  engine::Ref<engine::Image> line;
  engine::AnimationCurve curve;  // fill as a function of the remaining fraction
  float currentTime = 0;

  void Fields(engine::FieldVisitor& v) override;

  void StartCountdownTime(std::function<void()> onTimeout);  // restarts from 0
  void StopCountdownTime();
  bool Running() const { return routine_.IsRunning(); }

 private:
  static engine::Routine Count(CountdownTime* self, std::function<void()> onTimeout);
  engine::RoutineHandle routine_;
};
