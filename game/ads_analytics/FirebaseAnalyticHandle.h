// FirebaseAnalyticHandle: the analytics service handle: readiness, user id and properties,
// plain events, and the three-digit level text every analytics event uses.
#pragma once

#include <string>

#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads_analytics/ISdkFirebase.h"

class FirebaseAnalyticHandle : public engine::Script, public ISdkFirebase {
  QUIMBEL_COMPONENT(FirebaseAnalyticHandle, engine::Script)
 public:
  static FirebaseAnalyticHandle* ins();  // the handle of this run, once created
  // True when the handle exists and analytics has started.
  static bool Ready();

  void InitSdkFirebase(engine::sdk::DependencyStatus status) override;
  bool IsFirebaseInitialized() const { return firebaseInitialized; }
  void SetUserProperty(const std::string& name, const std::string& value);  // failures swallowed
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
  // 0-9 "00n", 10-99 "0n", 100-9999 plain, above 9999 "9999".
  static std::string GetStringByInt(int value);

  bool firebaseInitialized = false;
  engine::sdk::DependencyStatus dependencyStatus = engine::sdk::DependencyStatus::UnavailableOther;

 protected:
  void Awake() override;
};
