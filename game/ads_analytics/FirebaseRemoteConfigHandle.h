// FirebaseRemoteConfigHandle: fetches the remote configuration once per start, activates it
// after a successful fetch, copies the ad settings and invokes the editor-bound done event.
#pragma once

#include "engine/core/BoundEvent.h"
#include "engine/core/Script.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sdk/RemoteConfig.h"
#include "game/ads_analytics/ISdkFirebase.h"

class FirebaseRemoteConfigHandle : public engine::Script, public ISdkFirebase {
  QUIMBEL_COMPONENT(FirebaseRemoteConfigHandle, engine::Script)
 public:
  void Fields(engine::FieldVisitor& v) override;
  void InitSdkFirebase(engine::sdk::DependencyStatus status) override;
  // Fetches (cache expiry 0) unless no app is set; on success activates, copies, invokes done.
  void FetchRemoteConfig(const engine::BoundEvent& onFetchAndActivateSuccessful);
  void OnFetchRemoteConfigDone();  // bindable: logs "fetch remote config done !"

  // Listeners bound in the editor, in scene order; the payload is the active ConfigValues.
  engine::BoundEvent onFetchRemoteConfigDone;
  engine::sdk::DependencyStatus dependencyStatus = engine::sdk::DependencyStatus::UnavailableOther;
  bool app = false;  // the platform's default app was taken

 private:
  void CopyAndNotify(const engine::BoundEvent& done, engine::sdk::ConfigInfo info);
  // The six ad settings in order; throws at the first key the values lack.
  static void CopyAdSettings();
};
