/*
 * Decides between tablet and phone once, at creation, and sets the canvas scaler's match value
 * from that.
 */
#include "game/ui/DetectDeviceIpad.h"

#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"

void DetectDeviceIpad::Awake() {
  engine::Camera* cam = engine::Camera::main();
  float aspect = cam ? cam->aspect() : static_cast<float>(engine::Screen::width()) / engine::Screen::height();
  // A 1536 x 2048 screen gives 0.75, a tablet; 1080 x 1920 gives 0.5625, a phone.
  isTablet = aspect > kTabletAspect;
  scaler = GetComponent<engine::CanvasScaler>();
  if (scaler) scaler->SetMatchWidthOrHeight(isTablet ? 1.0f : 0.0f);
}
