// Vek::ImpactFeedbackStyle and Vek::Vibration (also reached as VEK::): haptic pulses by style, on mobile only.
#pragma once

namespace Vek {

enum class ImpactFeedbackStyle { Heavy = 0, Medium = 1, Light = 2, Rigid = 3, Soft = 4 };

class Vibration {
 public:
  static void Init();  // connects the device's vibration once per run
  static void Vibrate(ImpactFeedbackStyle style);
  static int PulseMilliseconds(ImpactFeedbackStyle style);  // Heavy 100 … Soft 10, else 100
};

}  // namespace Vek

namespace VEK = Vek;
