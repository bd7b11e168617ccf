// Vibration: the device's vibrator. Off a mobile platform nothing vibrates; the platform flag
// can be set so that tests (and the desktop program, if asked) pretend to be a phone. The
// default back-end records pulses.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class VibrationBackend {
 public:
  virtual ~VibrationBackend() = default;
  virtual void Connect() = 0;
  virtual void Vibrate(int milliseconds) = 0;
  virtual void VibratePlain() = 0;  // the platform's default pulse
};

class RecordingVibrationBackend : public VibrationBackend {
 public:
  struct Pulse {
    int milliseconds;  // -1 for a plain vibration
    bool operator==(const Pulse&) const = default;
  };
  void Connect() override { ++connects; }
  void Vibrate(int milliseconds) override { pulses.push_back({milliseconds}); }
  void VibratePlain() override { pulses.push_back({-1}); }

  int connects = 0;
  std::vector<Pulse> pulses;
};

class Vibration {
 public:
  static void Init();  // connects the back-end once per run
  static bool IsInitialized();
  static void Vibrate(int milliseconds);  // on mobile only; initialises first when needed
  static void Vibrate();                  // plain vibration, on mobile only

  static bool isMobilePlatform();
  static void SetMobilePlatform(bool mobile);  // "pretend mobile"

  static VibrationBackend& Backend();
  static void SetBackend(std::unique_ptr<VibrationBackend> backend);
  static RecordingVibrationBackend* Recorder();  // nullptr when another back-end is installed
};

}  // namespace engine
