/*
 * Keeps the logical screen's values in one ScreenState. Each setter writes its value before
 * calling Changed(), so canvases refreshed there read the new state.
 */
#include "engine/ui/Screen.h"

#include <optional>

#include "engine/core/RunLocal.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 440.0f;
  std::optional<Rect> safeArea;
  unsigned version = 1;
};
ScreenState& State() { return RunLocal<ScreenState>(); }
void Changed() {
  // Raised before the refresh, so code reached from it already sees the new version.
  ++State().version;
  Canvas::RefreshAll();
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
Rect Screen::safeArea() {
  const ScreenState& s = State();
  // Built on each call while no area is set, so it follows resolution changes.
  return s.safeArea ? *s.safeArea : Rect{0, 0, float(s.width), float(s.height)};
}
unsigned Screen::version() { return State().version; }

void Screen::SetResolution(int width, int height) {
  // Zero or negative sizes become 1, which keeps both dimensions positive.
  State().width = width > 0 ? width : 1;
  State().height = height > 0 ? height : 1;
  Changed();
}
void Screen::SetDpi(float dpi) {
  State().dpi = dpi;
  Changed();
}
void Screen::SetSafeArea(Rect area) {
  State().safeArea = area;
  Changed();
}
void Screen::ResetSafeArea() {
  State().safeArea.reset();
  Changed();
}

}  // namespace engine
