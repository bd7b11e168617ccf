// DesktopApp: one run of the game as the desktop program — types registered, the main scene
// loaded, then a window, a headless run, a screenshot or a scene dump — ending with Quit.
#pragma once

#include "app/AppOptions.h"

namespace app {

// Returns the process exit code.
int RunDesktopApp(const AppOptions& options);

}  // namespace app
