// PlayTimeCheckService: the run's play time. At every stop a "USER_TOTAL_TIME" session log of the
// time since the start or the last continue is posted alone on a thread of its own (a stop-time
// post: cut off by the end of the run, it is sent at the next start).
#pragma once

#include <cstdint>

namespace Zelmar::ZelmarAnalytics {

class PlayTimeCheckService {
 public:
  static void Init();                 // start times now; follows stop and continue
  static int64_t SessionStartTime();  // Unix seconds of the app start
  static int64_t StartTime();         // Unix seconds of the start or the last continue
};

}  // namespace Zelmar::ZelmarAnalytics
