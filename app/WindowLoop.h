// WindowLoop: the desktop window's frame loop — events, a frame at the target frame rate, and
// no frame while minimised — until the window closes, a signal arrives or the seconds or frames
// run out.
#pragma once

namespace engine {
class Runtime;
}

namespace app {

// Runs the loop (seconds, maxFrames: 0 for no limit); false when no window can be opened.
bool RunWindowLoop(engine::Runtime& runtime, double seconds, long maxFrames);

}  // namespace app
