/*
 * Chooses the reference resolution and match once, in Awake, from the screen's ratio.
 */
#include "game/ui/CanvasScalerController.h"

#include "engine/ui/Screen.h"

void CanvasScalerController::Fields(engine::FieldVisitor& v) {
  v.Field("defaultResolution", defaultResolution);
  v.Field("ipadResolution", ipadResolution);
}

// One band per orientation: 1536 x 2048 gives 0.75 and 2048 x 1536 about 1.33, while 1920 x 1080
// gives about 1.78 and is no tablet.
bool CanvasScalerController::IsTabletRatio(float r) { return (r > 0.7f && r < 0.8f) || (r > 1.3f && r < 1.4f); }

void CanvasScalerController::Awake() {
  canvasScaler = GetComponent<engine::CanvasScaler>();
  if (!canvasScaler) return;
  float r = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  bool tablet = IsTabletRatio(r);
  canvasScaler->SetReferenceResolution(tablet ? ipadResolution : defaultResolution);
  canvasScaler->SetMatchWidthOrHeight(tablet ? 1.0f : 0.0f);
}
