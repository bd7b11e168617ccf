// The analytics service handle.
#include "game/ads_analytics/FirebaseAnalyticHandle.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RunLocal.h"
#include "game/ads_analytics/sdk/ZDeviceInfoRepo.h"

namespace {
// Gives access to the analytics service through one handle per run and holds events back until the
// service is ready. Awake puts the handle into the run's slot, and InitSdkFirebase opens the gate
// once the dependencies are reported available. Until then LogEvent drops events without queuing
// them.
struct Slot {
  engine::Ref<FirebaseAnalyticHandle> handle;
};
}  // namespace

FirebaseAnalyticHandle* FirebaseAnalyticHandle::ins() { return engine::RunLocal<Slot>().handle.Get(); }

// False both when no handle has woken yet and when the service is not initialized, so callers need
// no null check of their own.
bool FirebaseAnalyticHandle::Ready() {
  FirebaseAnalyticHandle* h = ins();
  return h && h->firebaseInitialized;
}

void FirebaseAnalyticHandle::Awake() { engine::RunLocal<Slot>().handle = this; }

void FirebaseAnalyticHandle::InitSdkFirebase(engine::sdk::DependencyStatus status) {
  dependencyStatus = status;
  if (status != engine::sdk::DependencyStatus::Available) {
    engine::Log::Error("Could not resolve all analytics dependencies: {}", static_cast<int>(status));
    // Leaves firebaseInitialized untouched, so after a failed first attempt events go on being
    // dropped; a later call with Available can still open the gate.
    return;
  }
  auto& analytics = engine::sdk::Analytics::Instance();
  analytics.SetAnalyticsCollectionEnabled(true);
  firebaseInitialized = true;
  analytics.SetUserId(Zelmar::ZelmarCore::ZDeviceInfoRepo::DeviceId());
}

// Unlike LogEvent, this does not test firebaseInitialized; a standard exception from the service
// is logged as a warning and goes no further.
void FirebaseAnalyticHandle::SetUserProperty(const std::string& name, const std::string& value) {
  try {
    engine::sdk::Analytics::Instance().SetUserProperty(name, value);
  } catch (const std::exception& e) {
    engine::Log::Warning("SetUserProperty {} failed: {}", name, e.what());
  }
}

void FirebaseAnalyticHandle::LogEvent(const std::string& name) {
  if (firebaseInitialized) engine::sdk::Analytics::Instance().LogEvent(name);
}

void FirebaseAnalyticHandle::LogEvent(const std::string& name, const std::string& parameterName,
                                      const std::string& parameterValue) {
  if (firebaseInitialized) engine::sdk::Analytics::Instance().LogEvent(name, {{parameterName, parameterValue}});
}

// Pads to at least three digits, so that texts up to 999 sort in numeric order, and caps the value
// at 9999: 7 gives "007", 42 gives "042", 1500 stays "1500" and 12000 gives "9999".
std::string FirebaseAnalyticHandle::GetStringByInt(int value) {
  if (value <= 99) {
    std::string text = value <= 9 ? "00" : "0";
    text += std::to_string(value);
    return text;
  }
  if (value <= 999) return std::to_string(value);
  return std::to_string(value < 9999 ? value : 9999);
}
