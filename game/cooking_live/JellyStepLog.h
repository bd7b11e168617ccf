// JellyStepLog: the analytics of one jelly step: "jelly_done_step_{n}" with the run's step
// counter (then advanced), and "jelly_track" with the play counter and the step's code.
#pragma once

#include <string>

class JellyStepLog {
 public:
  static void Log(const std::string& code);
  // Only the "jelly_track" event (the completed and live screens).
  static void Track(const std::string& code);
};
