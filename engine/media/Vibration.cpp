// Vibration: run-scoped state and the mobile gate.
#include "engine/media/Vibration.h"

#include "engine/core/RunLocal.h"

namespace engine {

namespace {
// Keeps the back-end and two flags in one record per run, which the methods below reach through
// State(). A Vibrate call tests the mobile flag first, then connects the back-end if that has not
// happened yet, then passes the pulse on.
struct VibrationState {
  std::unique_ptr<VibrationBackend> backend;
  bool initialized = false;
  bool mobile = false;
};
VibrationState& State() { return RunLocal<VibrationState>(); }
}  // namespace

VibrationBackend& Vibration::Backend() {
  auto& s = State();
  // Also covers a null pointer given to SetBackend: the next use installs the recorder.
  if (!s.backend) s.backend = std::make_unique<RecordingVibrationBackend>();
  return *s.backend;
}

void Vibration::SetBackend(std::unique_ptr<VibrationBackend> backend) {
  State().backend = std::move(backend);
  // The new back-end has not been connected; without this reset Init would return early and skip
  // its Connect.
  State().initialized = false;
}

RecordingVibrationBackend* Vibration::Recorder() { return dynamic_cast<RecordingVibrationBackend*>(&Backend()); }

void Vibration::Init() {
  if (State().initialized) return;
  Backend().Connect();
  State().initialized = true;
}

bool Vibration::IsInitialized() { return State().initialized; }

void Vibration::Vibrate(int milliseconds) {
  if (!isMobilePlatform()) return;
  Init();
  Backend().Vibrate(milliseconds);
}

void Vibration::Vibrate() {
  if (!isMobilePlatform()) return;
  Init();
  Backend().VibratePlain();
}

bool Vibration::isMobilePlatform() { return State().mobile; }
void Vibration::SetMobilePlatform(bool mobile) { State().mobile = mobile; }

}  // namespace engine
