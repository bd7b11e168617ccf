// CountdownTimer: shows the time left until a deadline on the engine clock, formatted with
// TimeUtils tokens; never below 0, and onFinished runs once when it reaches 0.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Script.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

class CountdownTimer : public engine::Script {
  QUIMBEL_COMPONENT(CountdownTimer, engine::Script)
 public:
  engine::Ref<engine::Text> m_TimerText;
  std::string m_FormatType = "{h:00}:{m:00}:{s:00}";
  double m_Second = 0.0;  // the time left, as last shown

  void Fields(engine::FieldVisitor& v) override;
  // Counts down `second` seconds from now; true.
  virtual bool Init(double second, std::function<void()> onFinished = {});

 protected:
  void Update() override;

 private:
  engine::Clock::TimePoint deadline_{};
  std::function<void()> onFinished_;
  bool running_ = false;
};
