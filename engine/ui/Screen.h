// Screen: the logical screen the UI is laid out on (1080x1920 by default), its dpi and safe area.
// The desktop program and tests set other sizes; canvases follow at once.
#pragma once

#include "engine/core/Rect.h"

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();  // the full screen unless one was set

  static void SetResolution(int width, int height);  // keeps a set safe area
  static void SetDpi(float dpi);
  static void SetSafeArea(Rect area);
  static void ResetSafeArea();  // back to the full screen

  static unsigned version();  // changes whenever anything above changes
};

}  // namespace engine
