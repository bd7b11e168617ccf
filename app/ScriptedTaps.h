// ScriptedTaps: touches given on the command line, pressed and released at a game time through
// the same route as the window's mouse (overlays first, then the game), so that a run can act
// as a person would before a screenshot. Points are pixels of the logical screen as a
// screenshot shows them: origin at the top-left, y down.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

struct ScriptedTap {
  float x = 0, y = 0;  // screenshot pixels, origin top-left
  double seconds = 0;  // unscaled game time of the press
};

// A finger pressed at (x, y), moved in a straight line to (toX, toY) over duration seconds and
// lifted there; the same point at both ends holds the finger still.
struct ScriptedDrag {
  float x = 0, y = 0, toX = 0, toY = 0;  // screenshot pixels, origin top-left
  double seconds = 0;                    // unscaled game time of the press
  double duration = 0;
};

// "X,Y@SECONDS" (e.g. "540,1700@9.5"); nullopt when malformed or negative.
std::optional<ScriptedTap> ParseTap(std::string_view text);

// Each tap presses in the first frame whose unscaled time reaches its seconds; the release
// follows in the next frame. Taps are logged as they fire.
void ScheduleTaps(engine::Runtime& runtime, std::vector<ScriptedTap> taps);

// "X,Y>X2,Y2@SECONDS+DURATION" (e.g. "300,1500>800,1500@12+2.5"); nullopt when malformed,
// negative or without a positive duration.
std::optional<ScriptedDrag> ParseDrag(std::string_view text);

// Each drag presses in the first frame whose unscaled time reaches its seconds, moves every
// frame after and releases in the first frame past its end.
void ScheduleDrags(engine::Runtime& runtime, std::vector<ScriptedDrag> drags);

}  // namespace app
