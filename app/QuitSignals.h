// QuitSignals: SIGINT and SIGTERM noted for the frame loops, which then quit cleanly.
#pragma once

namespace app {

class QuitSignals {
 public:
  static void Install();
  static bool Requested();
  static const char* Name();  // the signal received, or ""
};

}  // namespace app
