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

// "X,Y@SECONDS" (e.g. "540,1700@9.5"); nullopt when malformed or negative.
std::optional<ScriptedTap> ParseTap(std::string_view text);

// Each tap presses in the first frame whose unscaled time reaches its seconds; the release
// follows in the next frame. Taps are logged as they fire.
void ScheduleTaps(engine::Runtime& runtime, std::vector<ScriptedTap> taps);

}  // namespace app
