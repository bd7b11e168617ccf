/*
 * Maps each haptic style to a pulse length and plays it, connecting the device on first use.
 */
#include "game/core/ImpactFeedbackStyle.h"

#include "engine/media/Vibration.h"

namespace Vek {

void Vibration::Init() { engine::Vibration::Init(); }

int Vibration::PulseMilliseconds(ImpactFeedbackStyle style) {
  switch (style) {
    case ImpactFeedbackStyle::Heavy: return 100;
    case ImpactFeedbackStyle::Medium: return 70;
    case ImpactFeedbackStyle::Light: return 50;
    case ImpactFeedbackStyle::Rigid: return 30;
    case ImpactFeedbackStyle::Soft: return 10;
  }
  // Reached only by a value cast from outside the enum.
  return 100;
}

void Vibration::Vibrate(ImpactFeedbackStyle style) {
  // Checked before the lazy Init, so Vibrate never initialises vibration on other platforms.
  if (!engine::Vibration::isMobilePlatform()) return;
  if (!engine::Vibration::IsInitialized()) Init();
  engine::Vibration::Vibrate(PulseMilliseconds(style));
}

}  // namespace Vek
