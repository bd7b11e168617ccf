// WindowLoop: the desktop window's frame loop — events, a frame at the target frame rate, and
// no frame while minimised — until the window closes, a signal arrives or the seconds run out.
#pragma once

namespace engine {
class Runtime;
}

namespace app {

// Runs the loop; false when no window can be opened.
bool RunWindowLoop(engine::Runtime& runtime, double seconds);

}  // namespace app
