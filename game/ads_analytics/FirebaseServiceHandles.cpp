// The crash-report and push-messaging service handles.
#include "engine/core/Log.h"
#include "game/ads_analytics/FirebaseCrashlyticHandle.h"
#include "game/ads_analytics/FirebaseMesssagesHandle.h"

using engine::sdk::DependencyStatus;

// Applies the dependency status to the two services: with a good status, crash reporting starts
// treating uncaught exceptions as fatal, and messaging attaches its two log handlers and
// subscribes. With any other status neither service is touched.
void FirebaseCrashlyticHandle::InitSdkFirebase(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    engine::Log::Error("Could not resolve all analytics dependencies: {}", static_cast<int>(status));
    return;
  }
  engine::sdk::Analytics::Instance().SetReportUncaughtExceptionsAsFatal(true);
}

void FirebaseMesssagesHandle::InitSdkFirebase(DependencyStatus status) {
  dependencyStatus = status;
  if (status != DependencyStatus::Available) return;
  auto& analytics = engine::sdk::Analytics::Instance();
  analytics.onTokenReceived.Add(this, [](std::string) { engine::Log::Info("Received Registration Token"); });
  analytics.onMessageReceived.Add(
      this, [](engine::sdk::PushMessage m) { engine::Log::Info("Received a new message from: {}", m.from); });
  // Subscribing comes last, so a token or message that arrives at once finds its handler attached.
  analytics.SubscribeMessaging();
}
