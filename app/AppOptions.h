// AppOptions: the desktop program's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ScriptedTaps.h"

namespace app {

struct AppOptions {
  bool headless = false;            // no window, no drawing, fixed 1/60 s steps as fast as possible
  double seconds = 0;               // game seconds to run, then quit (0: until closed)
  long frames = 0;                  // frames to run, then quit (0: no limit; window and headless runs)
  std::string screenshot;           // draw offscreen once after `seconds` and write this PNG
  std::string dataDir;              // the persistent data folder
  bool dumpScene = false;           // print the loaded scene as JSON and quit
  std::string showTestAd;           // a test ad shown from the start: interstitial, rewarded, app-open, banner, mrec
  std::vector<ScriptedTap> taps;    // touches at given game times (--tap X,Y@SECONDS)
  std::vector<ScriptedDrag> drags;  // held or moving touches (--drag X,Y>X2,Y2@SECONDS+DURATION)
};

// Parses the command line; an exit code when the program should stop at once (--help, errors).
std::optional<int> ParseAppOptions(int argc, char** argv, AppOptions& options);

}  // namespace app
