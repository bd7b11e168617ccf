// ZelmarMain: the SDK start. It runs the start steps in order as one frame-stepped routine on
// the SDK object. A step that throws does not stop the others; once all have run, a start with a
// failed step ends Failed (so a later Init may start again) and raises no completion.
#pragma once

#include "game/ads_analytics/sdk/ExecState.h"
#include "game/ads_analytics/sdk/ZEvent.h"

namespace Zelmar::ZelmarCore {

class ZelmarMain {
 public:
  static ExecState InitState();
  static bool InitComplete() { return InitState() == ExecState::Succeed; }
  static ZEvent& OnInitComplete();  // raised once every step has run without a failure
  // Starts the SDK when nothing ran yet or the last start failed; otherwise does nothing.
  static void Init();
};

}  // namespace Zelmar::ZelmarCore
